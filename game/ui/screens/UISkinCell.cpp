/*
 * Shows a box skin in its cell and keeps the launcher's box in step with the choice. ShowModel
 * takes one of two paths: a skin with a template gets a preview copy under the holder, and one
 * without dresses the cell's plain box. Setup on the selected skin and Select both have the
 * launcher build its box anew.
 */
#include "game/ui/screens/UISkinCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/LevelController.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/core/TransformExtensions.h"
#include "game/physics/BoxController.h"
#include "game/ui/screens/UICustomize.h"
#include "game/ui/screens/UIPreviewModel.h"

namespace game {

namespace {

// Null without resources or for an index outside the skins; callers test for it instead of
// checking the range themselves.
const SkinInfo* SkinAt(int index) {
  GameResources* resources = SceneRefs::gameResources().get();
  if (!resources || index < 0 || index >= static_cast<int>(resources->boxSkins.size())) return nullptr;
  return &resources->boxSkins[static_cast<size_t>(index)];
}

void RebuildLauncherBox() {
  LevelController* level = SceneRefs::levelController().get();
  if (BoxController* launcher = level ? level->BoxController() : nullptr) launcher->CreateBox();
}

}  // namespace

void UISkinCell::LoadPrices() { prices = {200, 300, 400, 600}; }

bool UISkinCell::IsUnlocked(int id) {
  SaveData* save = GameManager::saveData();
  // Without a save the skin counts as locked.
  return save && save->unlocks.IsSkinUnlocked(id);
}

void UISkinCell::ShowModel(int id) {
  const SkinInfo* skin = SkinAt(id);
  if (!skin) return;
  if (const engine::Prefab* model = skin->throwable.get()) {
    if (!holder) return;
    // The old model goes first, so setting the cell up again doesn't stack a second one in the
    // holder.
    TransformExtensions::DestroyChildren(holder.get());
    engine::GameObject* copy = UIPreviewModel::Create(*model, holder.get(), holder->gameObject()->layer());
    if (!copy) return;
    // Skin 14 is scaled to 80 and the others to 125; skin 15 is turned to 130 degrees and the
    // others to 205.
    copy->transform()->SetLocalScale(engine::Vector3(id == kLargeModelSkin ? kLargeModelScale : kModelScale));
    copy->transform()->SetLocalEulerAngles({0, id == kTurnedModelSkin ? 130.0f : 205.0f, 0});
    UIPreviewModel::SetStencilRef(copy, 2);
    return;
  }
  // A skin without a model of its own is the plain box wearing the skin's texture,
  // clipped by the grid's mask as the models are.
  if (!filter || !renderer) return;
  UIPreviewModel::DressPlainBox(id, *filter, *renderer);
  // Same stencil value as the template path above; change them together.
  UIPreviewModel::SetStencilRef(renderer->gameObject(), 2);
}

void UISkinCell::Setup(int id) {
  // Kept for Select, which has no id of its own.
  skinId = id;
  ShowModel(id);
  SaveData* save = GameManager::saveData();
  if (save && id == save->unlocks.selected_skin) {
    SetSelected();
    RebuildLauncherBox();
  }
  if (const SkinInfo* skin = SkinAt(id)) SetRarity(skin->rarity);
  UICell::Setup(id);
}

void UISkinCell::Select() {
  UICell::Select();
  // The unlock is recorded before the launcher rebuilds its box, so the rebuild runs against the
  // updated save.
  if (SaveData* save = GameManager::saveData()) save->unlocks.UnlockSkin(skinId, true);
  RebuildLauncherBox();
}

}  // namespace game
