#pragma once
#include "game/ui/framework/UIPanel.h"

namespace game {

// The obstacle shop of build mode.
// For now a titled panel with a close button; its own content comes with the screen.
class UISpawnShop : public UIPanel {
 public:
  UISpawnShop() { type = PanelType::SpawnShop; }
};

}  // namespace game
