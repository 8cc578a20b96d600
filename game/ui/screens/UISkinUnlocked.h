#pragma once
#include "game/ui/framework/UIPanel.h"

namespace game {

// The free box skin offered when the skin progress is full.
// For now a titled panel with a close button; its own content comes with the screen.
class UISkinUnlocked : public UIPanel {
 public:
  UISkinUnlocked() { type = PanelType::SkinUnlocked; }
};

}  // namespace game
