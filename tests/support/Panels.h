#pragma once
#include "game/core/SceneRefs.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIPanel.h"

namespace testing_support {

// Whether the scene's screen of `type` is showing.
inline bool PanelOpen(game::PanelType type) {
  game::UIController* ui = game::SceneRefs::uiController().get();
  game::UIPanel* panel = ui ? ui->GetPanel<game::UIPanel>(type) : nullptr;
  return panel && panel->gameObject()->activeInHierarchy();
}

}  // namespace testing_support
