#pragma once
#include "game/ui/framework/UIPanel.h"

namespace game {

// The screen after a completed world.
// For now a titled panel with a close button; its own content comes with the screen.
class UIWorldCompleted : public UIPanel {
 public:
  UIWorldCompleted() { type = PanelType::WorldCompleted; }
};

}  // namespace game
