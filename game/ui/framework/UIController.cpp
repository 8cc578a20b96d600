#include "game/ui/framework/UIController.h"

#include "engine/core/GameObject.h"
#include "game/core/SceneRefs.h"
#include "game/ui/screens/UIGameplay.h"

namespace game {

void UIController::Awake() { SceneRefs::uiController() = this; }

void UIController::ShowGameplay(bool visible) {
  if (uiGameplay) uiGameplay->gameObject()->SetActive(visible);
}

engine::Sequence UIController::TryToShowGameplay() {
  ShowGameplay(true);
  co_return;
}

}  // namespace game
