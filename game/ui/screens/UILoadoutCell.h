#pragma once
#include <functional>

#include "engine/ui/EventHandlers.h"
#include "game/core/ItemTypes.h"
#include "game/ui/screens/UIGunCell.h"

namespace engine {
class Button;
}

namespace game {

class UIWeaponSelection;

// A loadout slot: empty, holding a gun, or offering itself (wobbling) for a gun
// whose equip button was pressed. Selecting it makes the player take its gun.
class UILoadoutCell : public UIGunCell, public engine::IPointerDownHandler {
 public:
  std::function<void(GunType)> onSelect;
  engine::Ref<engine::Image> trialState;
  engine::Ref<engine::Image> selectedState;
  engine::Ref<engine::Image> adIcon;
  engine::Ref<engine::GameObject> trialWeaponCountPanel;
  const engine::Sprite* uncommonSelected = nullptr;
  const engine::Sprite* rareSelected = nullptr;
  const engine::Sprite* epicSelected = nullptr;
  // The cell reacts when the pointer goes down instead of on click.
  bool reactToPointerDown = false;
  std::function<void()> onPointerDownCallback;

  GunType gunType = GunType::Invalid;
  engine::Ref<engine::Button> button;
  bool isEmpty = false;
  bool equipPending = false;
  GunType pendingGun = GunType::Invalid;
  engine::Vector3 startEuler{0};
  engine::Ref<UIWeaponSelection> weaponSelection;

  void Awake() override;
  void SetGun(const GunTemplate* gun, bool showModel) override;
  void OnPointerDown(engine::PointerEventData& e) override;

  void Setup(GunType gun);
  void OnClick();
  void Select();
  void SetSelected();
  void Deselect();
  void AllowEquip(GunType gun);
  void ResetState();
  GunType GetGunType() const { return gunType; }
  void SetWeaponSelection(UIWeaponSelection* owner);
  // The pointer-down handler's work, callable without an event.
  void PointerDown();

 private:
  void MakeClickable();
};

}  // namespace game
