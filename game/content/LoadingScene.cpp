#include "game/content/LoadingScene.h"

#include "engine/core/GameObject.h"
#include "game/core/LoadingController.h"
#include "game/ui/framework/UISlicedProgress.h"

namespace game {

void BuildLoadingScene() {
  auto* canvas = engine::GameObject::Create("LoadingCanvas");
  auto* bar = engine::GameObject::Create("ProgressBar", canvas->transform());
  auto* progress = bar->AddComponent<UISlicedProgress>();
  auto* controller = engine::GameObject::Create("LoadingController")->AddComponent<LoadingController>();
  controller->fill_image = progress;
}

}  // namespace game
