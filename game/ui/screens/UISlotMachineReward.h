#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ItemTypes.h"
#include "game/ui/framework/UIPanel.h"

namespace engine {
class MeshFilter;
class MeshRenderer;
class Prefab;
struct Sprite;
}  // namespace engine

namespace game {

class WatchAdButton;
struct Character;
struct GunTemplate;

// The slot machine's prize screen: coins, a box skin, a gun or a character. One
// more spin can be bought with a rewarded ad, once per scene; Claim goes on
// with the world's finish, or back to the level for a fixed first prize.
class UISlotMachineReward : public UIPanel {
 public:
  static constexpr const char* kSpinAgainPlacement = "ad_rewarded_spin_again_slot_machine";
  static constexpr float kAfterHide = 0.25f;

  UISlotMachineReward() { type = PanelType::SlotMachineUnlock; }

  engine::Ref<engine::RectTransform> titleRibbon;
  engine::Ref<engine::RectTransform> previewHolder;
  engine::Ref<engine::Text> titleText, rarityText, unlockedText;
  engine::Ref<WatchAdButton> spinAgainButton;
  engine::Ref<engine::RectTransform> coinHolder;
  engine::Ref<engine::Text> coinAmountText;
  engine::Ref<engine::GameObject> boxSkinHolder;
  engine::Ref<engine::MeshFilter> boxMeshFilter;
  engine::Ref<engine::MeshRenderer> boxMeshRenderer;
  engine::Ref<engine::Transform> ropeHolder;
  engine::Ref<engine::GameObject> gunHolder, characterHolder;
  engine::Ref<engine::Image> backgroundImage;
  const engine::Sprite* uncommonBgSprite = nullptr;
  const engine::Sprite* rareBgSprite = nullptr;
  const engine::Sprite* epicBgSprite = nullptr;

  bool spunAgain = false;
  bool forcedPrize = false;

  void Show() override;
  void ClaimButton();
  void SpinAgain();

  void SetupCoins(int amount);
  void SetupBoxSkin(int skinIndex, bool forced);
  void SetupWeapon(const GunTemplate& gun, bool forced);
  void SetupCharacter(const Character& character);

  void HideAllPreviews();
  void SetRarity(Rarity rarity);
  void PlayRevealAnimation();
  void PlayRopeAnimation();
  void PlayGunScaleIn();
  void HideSpinAgain();

 private:
  // A copy of the template as a child of `holder`, on the UI layer.
  engine::GameObject* PreviewCopy(const engine::Prefab* prefab, engine::GameObject& holder);
};

}  // namespace game
