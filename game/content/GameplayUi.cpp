#include "game/content/GameplayUi.h"

#include "engine/core/GameObject.h"
#include "game/ui/framework/Fader.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/screens/UIGameplay.h"

namespace game {

UIGameplay* BuildGameplayUi() {
  engine::GameObject::Create("Fader")->AddComponent<Fader>();
  auto* ui = engine::GameObject::Create("UIController");
  auto* controller = ui->AddComponent<UIController>();
  auto* hud = engine::GameObject::Create("UIGameplay", ui->transform());
  auto* gameplayHud = hud->AddComponent<UIGameplay>();
  controller->uiGameplay = gameplayHud;
  return gameplayHud;
}

}  // namespace game
