#include "game/content/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/audio/AudioManager.h"
#include "game/core/Controls.h"
#include "game/core/GameResources.h"
#include "game/core/Gameplay.h"
#include "game/core/LevelController.h"
#include "game/core/LoadingController.h"
#include "game/core/SceneRefs.h"
#include "game/core/TrashBin.h"
#include "game/publishing/Kelvora.h"
#include "game/ui/framework/Fader.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UISlicedProgress.h"
#include "game/ui/screens/UIGameplay.h"

namespace game {
namespace {

void BuildLoadingScene() {
  auto* canvas = engine::GameObject::Create("LoadingCanvas");
  auto* bar = engine::GameObject::Create("ProgressBar", canvas->transform());
  auto* progress = bar->AddComponent<UISlicedProgress>();
  auto* controller = engine::GameObject::Create("LoadingController")->AddComponent<LoadingController>();
  controller->fill_image = progress;
}

void BuildGameplayScene() {
  // The resources come first, so their tables exist when the saved state is loaded.
  auto* resources = engine::GameObject::Create("GameResources");
  auto* res = resources->AddComponent<GameResources>();
  if (!SceneRefs::gameResources()) res->LoadFromAssets();

  engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  engine::GameObject::Create("Fader")->AddComponent<Fader>();
  engine::GameObject::Create("TrashBin")->AddComponent<TrashBin>();
  engine::GameObject::Create("LevelController")->AddComponent<LevelController>();
  engine::GameObject::Create("Controls")->AddComponent<Controls>();

  auto* ui = engine::GameObject::Create("UIController");
  auto* controller = ui->AddComponent<UIController>();
  auto* hud = engine::GameObject::Create("UIGameplay", ui->transform());
  auto* gameplayHud = hud->AddComponent<UIGameplay>();
  controller->uiGameplay = gameplayHud;

  auto* root = engine::GameObject::Create("Gameplay")->AddComponent<Gameplay>();
  root->uiGameplay = gameplayHud;
}

}  // namespace

void RegisterGameScenes() {
  engine::SceneManager::RegisterScene("Loading", BuildLoadingScene);
  engine::SceneManager::RegisterScene("Gameplay", BuildGameplayScene);
}

void BootGame() {
  RegisterGameScenes();
  Kelvora::StartUp();
  engine::SceneManager::LoadScene(kFirstScene);
}

}  // namespace game
