#pragma once
#include "game/core/SceneRefs.h"
#include "support/EngineHarness.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIPanel.h"

namespace testing_support {

// Whether the scene's screen of `type` is showing.
inline bool PanelOpen(game::PanelType type) {
  game::UIController* ui = game::SceneRefs::uiController().get();
  game::UIPanel* panel = ui ? ui->GetPanel<game::UIPanel>(type) : nullptr;
  return panel && panel->gameObject()->activeInHierarchy();
}

// Steps until the screen of `type` shows (at most 10 s) and closes it as the
// screen manager would; false when it never showed.
inline bool CloseWhenOpen(EngineHarness& h, game::PanelType type) {
  if (!h.StepUntil([type] { return PanelOpen(type); }, 600)) return false;
  game::SceneRefs::uiController()->Hide(type);
  return true;
}

}  // namespace testing_support
