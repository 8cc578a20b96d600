/*
 * Ties scene names to their builder functions and runs the start sequence, where registration
 * comes before LoadScene because kFirstScene is just a name that must match a registered one.
 */
#include "game/content/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "game/content/GameplayScene.h"
#include "game/content/LoadingScene.h"
#include "game/content/Templates.h"
#include "game/publishing/Kelvora.h"

namespace game {

void RegisterGameScenes() {
  engine::SceneManager::RegisterScene("Loading", BuildLoadingScene);
  engine::SceneManager::RegisterScene("Gameplay", BuildGameplayScene);
}

void BootGame() {
  RegisterGameScenes();
  content::RegisterTemplates();
  Kelvora::StartUp();
  engine::SceneManager::LoadScene(kFirstScene);
}

}  // namespace game
