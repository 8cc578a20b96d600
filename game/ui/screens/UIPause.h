#pragma once
#include "game/ui/framework/UIPanel.h"

namespace game {

// The pause screen: the game stands still while it is open.
// For now a titled panel with a close button; its own content comes with the screen.
class UIPause : public UIPanel {
 public:
  UIPause() { type = PanelType::Pause; }
  void Show() override;
  void Hide() override;
};

}  // namespace game
