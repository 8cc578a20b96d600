#pragma once
#include "game/ui/framework/UIPanel.h"

namespace game {

// The slot machine's prize screen.
// For now a titled panel with a close button; its own content comes with the screen.
class UISlotMachineReward : public UIPanel {
 public:
  UISlotMachineReward() { type = PanelType::SlotMachineUnlock; }
};

}  // namespace game
