/*
 * Connects an inventory card to its callbacks and to the weapon selection above it. Awake finds
 * the button and the owner, Setup then binds a gun and the click, and a click reports the gun
 * before equipping it. Locking is separate from selection: it switches the button component, while
 * selection changes only whether it is interactable.
 */
#include "game/ui/screens/UIInventoryCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakBind.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameResources.h"
#include "game/core/SceneRefs.h"
#include "game/physics/Gun.h"
#include "game/ui/screens/UIWeaponSelection.h"

namespace game {

void UIInventoryCell::Awake() {
  button = GetComponentInChildren<engine::Button>(true);
  if (equipButton) {
    engine::Ref<UIInventoryCell> self = this;
    equipButton->onClick->AddListener([self] {
      if (self && self->onEquip) self->onEquip(self->gunType_);
    });
  }
  weaponSelection = GetComponentInParent<UIWeaponSelection>(true);
  if (shadowCatcher) shadowCatcher->SetEnabled(false);
}

void UIInventoryCell::SetGun(const GunTemplate* gun, bool showModel) {
  if (gun) {
    // The base class does not know the two state images, so their rarity sprites are set here
    // before it fills the rest.
    const int r = RarityIndex(gun->data.rarity);
    if (r >= 0) {
      const engine::Sprite* states[3] = {uncommonSelected, rareSelected, epicSelected};
      if (selectedState) selectedState->sprite = states[r];
      if (equippedState) equippedState->sprite = states[r];
    }
  }
  UIGunCell::SetGun(gun, showModel);
}

void UIInventoryCell::Setup(game::GunType gun) {
  gunType_ = gun;
  GameResources* resources = SceneRefs::gameResources().get();
  SetGun(resources ? resources->GetGun(gun) : nullptr, true);
  // Must follow SetGun, which replaces the model.
  if (gunModel) gunModel->SetUIMaterial(2);
  if (engine::Button* b = button.get()) {
    // Setup may run again for another gun; without this one click would call OnClick several
    // times.
    b->onClick->RemoveAllListeners();
    b->SetInteractable(true);
    b->onClick->AddListener(engine::WeakBind(this, &UIInventoryCell::OnClick));
  }
}

void UIInventoryCell::OnClick() {
  if (onSelect) onSelect(gunType_);
  // Disabled after onSelect, so a Deselect called from that callback cannot turn this cell's
  // button back on.
  if (button) button->SetInteractable(false);
  if (weaponSelection) weaponSelection->Equip(gunType_);
}

// Undoes the block set by OnClick, making the cell clickable again.
void UIInventoryCell::Deselect() {
  if (button) button->SetInteractable(true);
  if (selectedState) selectedState->gameObject()->SetActive(false);
  if (equippedState) equippedState->gameObject()->SetActive(false);
}

void UIInventoryCell::SetLocked(bool isLocked) {
  if (button) button->SetEnabled(!isLocked);
  if (locked) locked->SetActive(isLocked);
  if (weaponHolder) weaponHolder->gameObject()->SetActive(!isLocked);
  if (shadowCatcher) shadowCatcher->SetEnabled(!isLocked);
}

void UIInventoryCell::Lock() { SetLocked(true); }
void UIInventoryCell::Unlock() { SetLocked(false); }

}  // namespace game
