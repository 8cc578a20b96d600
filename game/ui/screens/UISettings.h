#pragma once
#include "game/ui/framework/UIPanel.h"

namespace game {

// Sound, music and vibration switches.
// For now a titled panel with a close button; its own content comes with the screen.
class UISettings : public UIPanel {
 public:
  UISettings() { type = PanelType::Settings; }
};

}  // namespace game
