/*
 * Binds one shop cell to a character: Setup fills in picture, rarity and buy button and marks the
 * saved player's cell, while Select records the choice in the save and rebuilds the player.
 */
#include "game/ui/screens/UICharacterCell.h"

#include "engine/ui/Sprites.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/LevelController.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"

namespace game {

void UICharacterCell::LoadPrices() { prices = {1000, 1500, 2000, 2500}; }

bool UICharacterCell::IsUnlocked(int id) {
  SaveData* save = GameManager::saveData();
  // Without a save every character counts as locked.
  return save && save->unlocks.IsCharacterUnlocked(static_cast<CharacterType>(id));
}

void UICharacterCell::Setup(int id) {
  if (selectedState) selectedImage = selectedState->GetComponent<engine::Image>();
  if (inactiveState) inactiveImage = inactiveState->GetComponent<engine::Image>();
  GameResources* resources = SceneRefs::gameResources().get();
  const Character* character = resources ? resources->Players.GetCharacterByType(static_cast<CharacterType>(id)) : nullptr;
  // An unknown id leaves skinId and the picture as they were.
  if (!character) return;
  if (characterImageHolder) characterImageHolder->sprite = engine::Sprites::Find(character->sprite);
  skinId = static_cast<int>(character->type);
  SaveData* save = GameManager::saveData();
  // Only the cell of the current player recreates the level's player, so filling a list of
  // different characters does it at most once.
  if (save && skinId == save->currentPlayer) {
    SetSelected();
    if (LevelController* level = SceneRefs::levelController().get()) level->CreatePlayer(false);
  }
  SetRarity(character->rarity);
  UpdateBuyButton();
}

void UICharacterCell::Select() {
  UICell::Select();
  // The save is updated first, so CreatePlayer runs with the new choice already recorded.
  if (SaveData* save = GameManager::saveData()) save->unlocks.UnlockCharacter(static_cast<CharacterType>(skinId), true);
  if (LevelController* level = SceneRefs::levelController().get()) level->CreatePlayer(false);
}

}  // namespace game
