/*
 * Fills a card for one gun by clearing the holder, then building the model, the name and the
 * rarity colours in turn. The rarity is turned into an index from 0 to 2 that picks the same
 * column from three small tables, so sprite, glow and shadow stay in step. Subclasses extend the
 * fill and reuse the index for their own state sprites.
 */
#include "game/ui/screens/UIGunCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GunData.h"
#include "game/core/TransformExtensions.h"
#include "game/physics/Gun.h"
#include "game/publishing/KelvoraLocalizationText.h"

namespace game {

int UIGunCell::RarityIndex(Rarity rarity) {
  switch (rarity) {
    case Rarity::Invalid: engine::Log::Error("Gun rarity not set."); return -1;
    case Rarity::Uncommon: return 0;
    case Rarity::Rare: return 1;
    case Rarity::Epic: return 2;
    case Rarity::Special: return -1;
  }
  return -1;
}

Gun* UIGunCell::CreateModel(const GunTemplate& gun, engine::Transform* holder, const char* pose) {
  const engine::Prefab* prefab = gun.prefab.get();
  if (!prefab || !holder) return nullptr;
  engine::GameObject* go = engine::Instantiate(*prefab, holder, false);
  if (!go) return nullptr;
  engine::Transform* t = go->transform();
  // The pose child's local values are copied onto the root, which then stands in the holder as
  // that child stood in the prefab. Without such a child the prefab's own pose stays.
  if (engine::Transform* p = t->Find(pose)) {
    t->SetLocalPosition(p->localPosition());
    t->SetLocalRotation(p->localRotation());
    t->SetLocalScale(p->localScale());
  }
  TransformExtensions::SetLayerRecursively(go, engine::Layers::UI);
  Gun* model = go->GetComponent<Gun>();
  if (model) {
    model->data = gun.data;
    model->gunType = gun.data.gunType;
  }
  // Null when the prefab has no Gun component, though the object itself stays under the holder.
  return model;
}

void UIGunCell::SetGun(const GunTemplate* gun, bool showModel) {
  if (weaponHolder) TransformExtensions::DestroyChildren(weaponHolder.get());
  gunModel = nullptr;
  if (!gun) {
    if (background) background->sprite = emptyBg;
    if (nameText) nameText->text = KelvoraLocalizationText::Upper("empty");
    return;
  }
  if (background) background->color.a = 1;
  if (showModel) gunModel = CreateModel(*gun, weaponHolder.get(), "Loadout");
  if (nameText) nameText->text = KelvoraLocalizationText::NameText("gun", gun->data.name, TextTransformation::AsIs);
  const int r = RarityIndex(gun->data.rarity);
  // A rarity without a look, such as Special, leaves the sprite and colours as they were; only the
  // name and model change.
  if (r < 0) return;
  const engine::Sprite* bgs[3] = {uncommonBg, rareBg, epicBg};
  const engine::Color glows[3] = {uncommonGlow, rareGlow, epicGlow};
  const engine::Color shadows[3] = {uncommonShadow, rareShadow, epicShadow};
  if (background) background->sprite = bgs[r];
  if (glow) glow->color = glows[r];
  if (shadowCatcher) shadowCatcher->material()->SetColor(shadows[r]);
}

}  // namespace game
