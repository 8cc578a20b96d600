/*
 * Drives a loadout slot through filling, selection and the offer to take another gun. Setup stores
 * the gun and decides whether the button accepts input, AllowEquip starts the wobble and remembers
 * the pending gun, and a click then fills the slot with it before selecting. Input arrives by
 * click or by pointer down, with reactToPointerDown deciding which of the two acts. Awake must run
 * before AllowEquip, because it records the rotation the wobble returns to.
 */
#include "game/ui/screens/UILoadoutCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakBind.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/screens/UIGameplay.h"
#include "game/ui/screens/UIWeaponSelection.h"

namespace game {

void UILoadoutCell::Awake() {
  button = GetComponentInChildren<engine::Button>(true);
  startEuler = transform()->localEulerAngles();
}

void UILoadoutCell::SetGun(const GunTemplate* gun, bool showModel) {
  UIGunCell::SetGun(gun, showModel);
  if (!gun) return;
  const int r = RarityIndex(gun->data.rarity);
  const engine::Sprite* states[3] = {uncommonSelected, rareSelected, epicSelected};
  if (r >= 0 && selectedState) selectedState->sprite = states[r];
}

void UILoadoutCell::MakeClickable() {
  engine::Button* b = button.get();
  if (!b) return;
  b->onClick->RemoveAllListeners();
  b->SetInteractable(true);
  if (b->targetGraphic) b->targetGraphic->raycastTarget = true;
  b->onClick->AddListener(engine::WeakBind(this, &UILoadoutCell::OnClick));
}

void UILoadoutCell::Setup(GunType gun) {
  SaveData* save = GameManager::saveData();
  // A trial counts only while rounds remain; for any other gun the count panel is hidden. Setup
  // does not switch the panel on.
  const bool trial =
      save && static_cast<int>(gun) == save->trialWeaponId && save->cooldowns.trial_weapon_rounds > 0;
  if (trialWeaponCountPanel && !trial) trialWeaponCountPanel->SetActive(false);
  if (adIcon) adIcon->gameObject()->SetActive(false);
  gunType = gun;
  if (gun != GunType::Invalid) {
    MakeClickable();
    isEmpty = false;
  } else {
    isEmpty = true;
    // An empty slot takes no clicks and its graphic stops catching rays; MakeClickable reverses
    // both.
    if (engine::Button* b = button.get()) {
      b->SetInteractable(false);
      if (b->targetGraphic) b->targetGraphic->raycastTarget = false;
    }
  }
  GameResources* resources = SceneRefs::gameResources().get();
  SetGun(resources && gun != GunType::Invalid ? resources->GetGun(gun) : nullptr, true);
}

void UILoadoutCell::OnClick() {
  if (reactToPointerDown) return;
  if (equipPending) {
    // Setup changes gunType to the pending gun, so the Select below hands out the new gun, not the
    // one the slot held before.
    Setup(pendingGun);
    if (weaponSelection) weaponSelection->ResetLoadoutState();
  }
  Select();
}

void UILoadoutCell::Select() {
  if (onSelect) onSelect(gunType);
  UIController* ui = SceneRefs::uiController().get();
  // The HUD is told as well as the onSelect listener, and either may be absent.
  if (UIGameplay* hud = ui ? ui->uiGameplay.get() : nullptr) hud->OnGunSelected(gunType);
  SetSelected();
}

void UILoadoutCell::OnPointerDown(engine::PointerEventData&) { PointerDown(); }

void UILoadoutCell::PointerDown() {
  if (!reactToPointerDown || isEmpty) return;
  SaveData* save = GameManager::saveData();
  // A gun already in hand is not selected again, but the callback below still runs for it.
  if (!save || static_cast<int>(gunType) != save->currentGun) Select();
  if (onPointerDownCallback) onPointerDownCallback();
}

void UILoadoutCell::AllowEquip(GunType gun) {
  engine::Transform* t = transform();
  // Killing an earlier wobble runs its OnKill, which restores the resting rotation. That has to
  // happen before the tilt is set, or the new swing would not start at -2 degrees.
  engine::tween::Kill(t, false);
  t->SetLocalEulerAngles({0, 0, -2});
  engine::Ref<engine::Transform> rt = t;
  const engine::Vector3 rest = startEuler;
  // Swings from -2 to 2 degrees in 0.125 seconds and back in the same time, without end, until a
  // kill puts the resting rotation back.
  engine::tween::LocalRotate(*t, {0, 0, 2}, 0.125f)
      .SetLoops(-1, engine::tween::LoopType::Yoyo)
      .SetEase(engine::tween::Ease::Linear)
      .SetUpdate(true)
      .OnKill([rt, rest] {
        if (rt) rt->SetLocalEulerAngles(rest);
      });
  // An empty slot had its button turned off by Setup and could not accept the offered gun
  // otherwise.
  if (isEmpty) MakeClickable();
  pendingGun = gun;
  equipPending = true;
}

void UILoadoutCell::ResetState() {
  equipPending = false;
  // The kill also straightens the slot through the wobble's OnKill.
  engine::tween::Kill(transform(), false);
}

void UILoadoutCell::SetWeaponSelection(UIWeaponSelection* owner) { weaponSelection = owner; }

void UILoadoutCell::SetSelected() {
  if (selectedState) selectedState->gameObject()->SetActive(true);
}

void UILoadoutCell::Deselect() {
  if (selectedState) selectedState->gameObject()->SetActive(false);
}

}  // namespace game
