#pragma once
#include <functional>

#include "game/core/ItemTypes.h"
#include "game/ui/screens/UIGunCell.h"

namespace engine {
class Button;
}

namespace game {

class UIWeaponSelection;

// An owned gun in the weapons screen's inventory: a click previews it and puts it
// in the first loadout slot; its equip button offers the other slots.
class UIInventoryCell : public UIGunCell {
 public:
  std::function<void(game::GunType)> onSelect;
  std::function<void(game::GunType)> onEquip;
  engine::Ref<engine::Image> selectedState;
  engine::Ref<engine::Image> equippedState;
  engine::Ref<engine::Button> equipButton;
  engine::Ref<engine::GameObject> locked;
  const engine::Sprite* uncommonSelected = nullptr;
  const engine::Sprite* rareSelected = nullptr;
  const engine::Sprite* epicSelected = nullptr;

  engine::Ref<engine::Button> button;
  engine::Ref<UIWeaponSelection> weaponSelection;

  void Awake() override;
  void SetGun(const GunTemplate* gun, bool showModel) override;
  void Setup(game::GunType gun);
  void OnClick();
  void Deselect();
  void Lock();
  void Unlock();
  game::GunType GunType() const { return gunType_; }

 private:
  void SetLocked(bool isLocked);

  game::GunType gunType_ = game::GunType::Invalid;
};

}  // namespace game
