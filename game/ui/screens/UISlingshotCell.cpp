/*
 * Fills and selects one elastic launcher skin in the shop. Setup and Select both refresh the box
 * mesh in the level, Setup just for the skin the save holds as current, while Select also unlocks
 * the skin in the save.
 */
#include "game/ui/screens/UISlingshotCell.h"

#include "engine/ui/Sprites.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/LevelController.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/physics/BoxController.h"

namespace game {

namespace {

void ApplyLauncherSkin() {
  LevelController* level = SceneRefs::levelController().get();
  if (BoxController* launcher = level ? level->BoxController() : nullptr) launcher->ChangeMesh();
}

}  // namespace

void UISlingshotCell::LoadPrices() { prices = {800, 1200, 1600, 2000}; }

bool UISlingshotCell::IsUnlocked(int id) {
  SaveData* save = GameManager::saveData();
  return save && save->unlocks.IsElasticSkinUnlocked(static_cast<ElasticSkinType>(id));
}

void UISlingshotCell::Setup(int id) {
  skinId = id;
  if (selectedState) selectedImage = selectedState->GetComponent<engine::Image>();
  if (inactiveState) inactiveImage = inactiveState->GetComponent<engine::Image>();
  GameResources* resources = SceneRefs::gameResources().get();
  const ElasticLauncherSkin* skin =
      resources ? resources->LauncherData.GetElasticSkinByType(static_cast<ElasticSkinType>(id)) : nullptr;
  // An id the launcher data does not know stops here, before the rarity and UICell::Setup, so such
  // a cell keeps its skinId and an untouched picture.
  if (!skin) return;
  if (imageHolder) imageHolder->sprite = engine::Sprites::Find(skin->sprite);
  SaveData* save = GameManager::saveData();
  if (save && id == save->currentElastic) {
    SetSelected();
    ApplyLauncherSkin();
  }
  SetRarity(skin->rarity);
  UICell::Setup(id);
}

void UISlingshotCell::Select() {
  UICell::Select();
  if (SaveData* save = GameManager::saveData())
    save->unlocks.UnlockElasticSkin(static_cast<ElasticSkinType>(skinId), true);
  // Runs last, so ChangeMesh comes after the base selection and the unlock; without a level or
  // launcher it does nothing.
  ApplyLauncherSkin();
}

}  // namespace game
