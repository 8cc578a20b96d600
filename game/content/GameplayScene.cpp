#include "game/content/GameplayScene.h"

#include "engine/core/GameObject.h"
#include "game/audio/AudioManager.h"
#include "game/content/GameplayUi.h"
#include "game/core/Controls.h"
#include "game/core/GameResources.h"
#include "game/core/Gameplay.h"
#include "game/core/LevelController.h"
#include "game/core/SceneRefs.h"
#include "game/core/TrashBin.h"
#include "game/ui/screens/UIGameplay.h"

namespace game {

void BuildGameplayScene() {
  // The resources come first, so their tables exist when the saved state is loaded.
  auto* resources = engine::GameObject::Create("GameResources");
  auto* res = resources->AddComponent<GameResources>();
  if (!SceneRefs::gameResources()) res->LoadFromAssets();

  engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  engine::GameObject::Create("TrashBin")->AddComponent<TrashBin>();
  engine::GameObject::Create("LevelController")->AddComponent<LevelController>();
  engine::GameObject::Create("Controls")->AddComponent<Controls>();

  UIGameplay* hud = BuildGameplayUi();

  auto* root = engine::GameObject::Create("Gameplay")->AddComponent<Gameplay>();
  root->uiGameplay = hud;
}

}  // namespace game
