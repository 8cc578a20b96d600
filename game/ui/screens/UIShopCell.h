#pragma once
#include <functional>
#include <vector>

#include "game/core/GunData.h"
#include "game/ui/screens/UIGunCell.h"

namespace engine {
class Button;
}

namespace game {

class UIWeaponShop;

// A gun for sale: its model, name and coin price; a click buys it when the
// coins suffice, else a "not enough coins" note floats up.
class UIShopCell : public UIGunCell {
 public:
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Text> notEnoughCoins;
  engine::Ref<engine::Transform> purchasedCheckbox;
  engine::Ref<engine::Transform> purchasedRibbon;
  std::function<void()> onCellClosed;

  engine::Ref<engine::Button> button;
  engine::Vector2 notEnoughCoinsStart{0, 0};
  int price = 0;
  GunData data;
  engine::Ref<UIWeaponShop> shop;

  void Awake() override;
  void Setup(GunType gun);
  void OnClick();

  // The [gun type, price] pairs of the remote prices, read on the first set-up of
  // a run ("[[1,2000]]" when they cannot be read) and kept for the run.
  static const std::vector<std::vector<int>>& Prices();
  struct PriceTable;

 private:
  void TryBuy();
  void ShowPurchased();
  void FloatNotEnoughCoins();
};

}  // namespace game
