#pragma once
#include "game/ui/framework/UIPanel.h"

namespace game {

// The reward screen between throws.
// For now a titled panel with a close button; its own content comes with the screen.
class UIHighscore : public UIPanel {
 public:
  UIHighscore() { type = PanelType::Highscore; }
};

}  // namespace game
