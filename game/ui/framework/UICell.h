#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/ItemTypes.h"

namespace engine {
struct Sprite;
class MeshFilter;
class MeshRenderer;
}  // namespace engine

namespace game {

// The base of the customisation shop's cells: the look by rarity, the buy button with
// its price, the coin payment and the equip button. A cell is buyable only with a
// price for its rarity.
class UICell : public engine::Behaviour {
 public:
  // The price on a buy button the coins do not cover: its grey pill tells, the
  // figures stay readable.
  static constexpr float kUnaffordableTextAlpha = 0.75f;
  std::function<void(UICell*)> OnSelect;
  std::function<void(UICell*)> OnActivate;
  engine::Ref<engine::GameObject> selectedState;
  engine::Ref<engine::GameObject> inactiveState;
  engine::Ref<engine::Transform> holder;
  engine::Ref<engine::MeshFilter> filter;
  engine::Ref<engine::MeshRenderer> renderer;
  engine::Ref<engine::Button> buyButton;
  const engine::Sprite* _defaultBuyButtonSprite = nullptr;
  const engine::Sprite* inactiveBuyButtonSprite = nullptr;
  engine::Ref<engine::Button> equipButton;
  const engine::Sprite* uncommonBg = nullptr;
  const engine::Sprite* rareBg = nullptr;
  const engine::Sprite* epicBg = nullptr;
  const engine::Sprite* specialBg = nullptr;
  const engine::Sprite* uncommonBgActive = nullptr;
  const engine::Sprite* rareBgActive = nullptr;
  const engine::Sprite* epicBgActive = nullptr;
  const engine::Sprite* specialBgActive = nullptr;
  int skinId = 0;
  engine::Ref<engine::Image> selectedImage;
  engine::Ref<engine::Image> inactiveImage;
  std::vector<int> prices;
  int price = 0;

  void OnEnable() override;

  virtual void Select();
  virtual void LoadPrices() = 0;
  virtual void Setup(int id) { (void)id; UpdateBuyButton(); }
  virtual bool IsUnlocked(int id) = 0;

  void OnCellClicked();
  void OnBuyClicked();
  void SetSelected();
  void SetDeselected();
  void Deactivate();
  void SetRarity(Rarity rarity);
  void UpdateBuyButton();
  int GetSkinId() const { return skinId; }
  bool buyable() const { return buyable_; }

 private:
  void Bind();
  bool bound_ = false;
  bool buyable_ = true;
};

}  // namespace game
