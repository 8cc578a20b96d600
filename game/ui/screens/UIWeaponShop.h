#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/ItemTypes.h"
#include "game/ui/framework/UIPanel.h"

namespace engine {
class Prefab;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

class WatchAdButton;

// The gun shop: every gun of the remote shop order the player does not own, by
// rarity, for coins at its remote price, and coins for watching an ad. Also
// offered before the HUD when a locked gun is affordable.
class UIWeaponShop : public UIPanel {
 public:
  UIWeaponShop() { type = PanelType::WeaponShop; }

  const engine::Prefab* cellPrefab = nullptr;
  const engine::Prefab* outOfStockCell = nullptr;
  engine::Ref<engine::Transform> gunsList;
  engine::Ref<engine::RectTransform> panel;
  engine::Ref<WatchAdButton> adButton;
  engine::Ref<engine::Text> rewardAmount;
  engine::Ref<engine::RectTransform> scrollMask;

  void Awake() override;
  void OnEnable() override;

  void Exit();
  void ExitCheck();
  void HideAdButton(bool disable);
  engine::RectTransform* ScrollMask() const { return scrollMask.get(); }

  static std::vector<GunType> GunsSortedByRarity(const std::vector<GunType>& types);

 private:
  void FillShop();
  void SetupAdButton();
  void OnWatchAdCash();
  void CloseWeaponShop();
  float PanelHeight() const;
  engine::RectTransform* AdRect() const;

  float adButtonX_ = 0;
};

}  // namespace game
