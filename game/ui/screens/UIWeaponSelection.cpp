/*
 * Builds the weapon screen when it is enabled and writes the loadout back to the save when it is
 * disabled. Inventory cells report picks through SetSelected and OfferEquip, while loadout cells
 * also get a pointer to the screen. In between, the loadout cells hold the working state: Equip
 * and GunInLoadout use them and not the save. SetSelected is the common path that clears the
 * highlights and updates the preview.
 */
#include "game/ui/screens/UIWeaponSelection.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakBind.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/core/TransformExtensions.h"
#include "game/publishing/Kelvora.h"
#include "game/publishing/KelvoraLocalizationText.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/screens/UIGunCell.h"
#include "game/ui/screens/UIInventoryCell.h"
#include "game/ui/screens/UILoadoutCell.h"

namespace game {

namespace {
using engine::tween::Ease;

void ShowHud(bool shown) {
  if (UIController* ui = SceneRefs::uiController().get()) ui->ShowGameplay(shown);
}

// Scans the gun table on each call. A type that is not in the table yields Invalid, which still
// takes part in the sort by its numeric value.
Rarity RarityOf(GunType type) {
  GameResources* resources = SceneRefs::gameResources().get();
  if (!resources) return Rarity::Invalid;
  for (const GunTemplate& g : resources->Guns)
    if (g.data.gunType == type) return g.data.rarity;
  return Rarity::Invalid;
}
}  // namespace

std::vector<GunType> UIWeaponSelection::GunsSortedByRarity(const std::vector<GunType>& types) {
  std::vector<GunType> sorted = types;
  // The order comes from the numeric values of Rarity, so renumbering that enum would reorder the
  // inventory.
  std::stable_sort(sorted.begin(), sorted.end(), [](GunType a, GunType b) {
    return static_cast<int>(RarityOf(a)) < static_cast<int>(RarityOf(b));
  });
  return sorted;
}

void UIWeaponSelection::OnEnable() {
  ShowHud(false);
  UIPanel::OnEnable();
  // The inventory is filled first because FillLoadout can end in SetSelected, which walks the
  // cells of both lists.
  FillInventory();
  FillLoadout();
  AnimateIn();
}

void UIWeaponSelection::OnDisable() {
  // Saving comes first, while the cells still hold the guns as the player left them.
  SaveLoadout();
  ResetLoadoutState();
  ShowHud(true);
  UIPanel::OnDisable();
}

void UIWeaponSelection::FillInventory() {
  if (!inventory) return;
  // The grid has to be enabled to position the cells created below, even if it was switched off
  // earlier.
  if (auto* grid = inventory->GetComponent<engine::GridLayoutGroup>()) grid->SetEnabled(true);
  TransformExtensions::DestroyChildren(inventory.get());
  inventoryCells.clear();
  SaveData* save = GameManager::saveData();
  if (!save || !uiInventoryCellPrefab) return;
  std::vector<GunType> owned;
  for (const auto& [type, unused] : save->unlocks.gunUnlocks) owned.push_back(type);
  for (GunType type : GunsSortedByRarity(owned)) {
    auto* cell = engine::InstantiateAs<UIInventoryCell>(*uiInventoryCellPrefab, inventory.get());
    if (!cell) continue;
    cell->Setup(type);
    cell->onSelect = engine::WeakBind(this, &UIWeaponSelection::SetSelected);
    cell->onEquip = engine::WeakBind(this, &UIWeaponSelection::OfferEquip);
    inventoryCells.push_back(cell);
  }
}

void UIWeaponSelection::FillLoadout() {
  if (!loadout) return;
  TransformExtensions::DestroyChildren(loadout.get());
  loadoutCells.clear();
  SaveData* save = GameManager::saveData();
  if (!save || !uiLoadoutCellPrefab) return;
  // The configured size, not the saved list, sets the number of slots. With 4 slots and 2 saved
  // guns, cells 0 and 1 get those guns and cells 2 and 3 are set up as Invalid.
  const int slots = Kelvora::remoteConfig().loadout_size;
  for (int i = 0; i < slots; ++i) {
    auto* cell = engine::InstantiateAs<UILoadoutCell>(*uiLoadoutCellPrefab, loadout.get());
    if (!cell) continue;
    loadoutCells.push_back(cell);
    // The callback and the screen pointer are set before Setup and OnClick, so a cell clicked
    // below is already connected.
    cell->onSelect = engine::WeakBind(this, &UIWeaponSelection::SetSelected);
    cell->SetWeaponSelection(this);
    if (i < static_cast<int>(save->loadout.size())) {
      const int gun = save->loadout[static_cast<size_t>(i)];
      cell->Setup(static_cast<GunType>(gun));
      if (gun == save->currentGun) cell->OnClick();
    } else {
      cell->Setup(GunType::Invalid);
    }
  }
  // A gun bought in the shop becomes the player's gun without entering the
  // loadout: the preview then shows that gun rather than an empty stand.
  const auto current = static_cast<GunType>(save->currentGun);
  if (!GunInLoadout(current) && save->unlocks.IsGunUnlocked(current))
    SetSelected(current);
}

void UIWeaponSelection::AnimateIn() {
  if (bgTint) {
    engine::tween::Kill(bgTint.get());
    engine::tween::Fade(*bgTint, 0.87f, 0.15f).SetUpdate(true);
  }
  if (engine::RectTransform* lower = lowerPanel.get()) {
    engine::tween::Kill(lower);
    // The start position is set outright, so the slide looks the same wherever the panel was left.
    // A height of 500 gives a slide from -500 to 0.
    const float h = lower->sizeDelta().y;
    lower->SetAnchoredPosition({lower->anchoredPosition().x, -h});
    engine::tween::AnchorPosY(*lower, 0, 0.25f).SetEase(Ease::OutBack, 0.65f).SetUpdate(true);
  }
  if (engine::RectTransform* upper = upperPanel.get()) {
    engine::tween::Kill(upper);
    upper->SetAnchoredPosition({upper->anchoredPosition().x, 1800});
    // The delay makes this panel land at 0.35 seconds, 0.1 after the lower one.
    engine::tween::AnchorPosY(*upper, 549, 0.25f).SetEase(Ease::OutBack, 0.65f).SetDelay(0.1f).SetUpdate(true);
  }
}

// Picks can come from either list, so both are deselected. For Invalid there is no template: the
// stand is emptied, but the name and colours keep their last values.
void UIWeaponSelection::SetSelected(GunType gun) {
  for (auto& c : inventoryCells)
    if (c) c->Deselect();
  for (auto& c : loadoutCells)
    if (c) c->Deselect();
  GameResources* resources = SceneRefs::gameResources().get();
  const GunTemplate* tmpl = resources && gun != GunType::Invalid ? resources->GetGun(gun) : nullptr;
  if (nameText && tmpl)
    nameText->text = KelvoraLocalizationText::NameText("gun", tmpl->data.name, TextTransformation::AsIs);
  if (weaponHolder) {
    // The old model must go before the new one is created under the same holder, or both would be
    // removed.
    TransformExtensions::DestroyChildren(weaponHolder.get());
    if (tmpl) UIGunCell::CreateModel(*tmpl, weaponHolder.get(), "Loadout");
  }
  if (tmpl) ApplyRarityColors(tmpl->data.rarity);
  ResetLoadoutState();
}

void UIWeaponSelection::ApplyRarityColors(Rarity rarity) {
  const int r = UIGunCell::RarityIndex(rarity);
  // A negative index means the rarity has no colour set, and the preview keeps its present
  // colours.
  if (r < 0) return;
  // The three arrays share one order, which must match RarityIndex: index 1 picks the rare entry
  // in each.
  const engine::Color colors[3] = {uncommonColor, rareColor, epicColor};
  const engine::Color glows[3] = {uncommonGlow, rareGlow, epicGlow};
  const engine::Color shadows[3] = {uncommonShadow, rareShadow, epicShadow};
  if (previewBackground) previewBackground->color = colors[r];
  if (glow) glow->color = glows[r];
  if (shadowCatcher) shadowCatcher->material()->SetColor(shadows[r]);
}

// Replaces whatever the first slot holds. The change stays in the cell until SaveLoadout runs on
// closing. Select comes last so that the reset cannot undo it.
void UIWeaponSelection::Equip(GunType gun) {
  if (loadoutCells.empty() || !loadoutCells.front()) return;
  loadoutCells.front()->Setup(gun);
  ResetLoadoutState();
  loadoutCells.front()->Select();
}

void UIWeaponSelection::OfferEquip(GunType gun) {
  // A gun already in a slot is not offered again, which keeps this path from filling two slots
  // with it.
  if (GunInLoadout(gun)) return;
  for (auto& c : loadoutCells)
    if (c) c->AllowEquip(gun);
}

bool UIWeaponSelection::GunInLoadout(GunType gun) const {
  for (const auto& c : loadoutCells)
    if (c && c->gunType == gun) return true;
  return false;
}

void UIWeaponSelection::SaveLoadout() {
  SaveData* save = GameManager::saveData();
  // With no cells built, the saved loadout is left as it is instead of being overwritten with an
  // empty list.
  if (!save || loadoutCells.empty()) return;
  std::vector<int> guns;
  // A missing cell is written as 0 so that later guns keep their slot: 3, missing, 5 is saved as
  // 3, 0, 5.
  for (const auto& c : loadoutCells) guns.push_back(c ? static_cast<int>(c->gunType) : 0);
  save->SetLoadout(guns);
}

void UIWeaponSelection::ResetLoadoutState() {
  for (auto& c : loadoutCells)
    if (c) c->ResetState();
}

}  // namespace game
