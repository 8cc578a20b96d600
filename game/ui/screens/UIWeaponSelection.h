#pragma once
#include "game/ui/framework/UIPanel.h"

namespace game {

// The owned guns and the loadout.
// For now a titled panel with a close button; its own content comes with the screen.
class UIWeaponSelection : public UIPanel {
 public:
  UIWeaponSelection() { type = PanelType::WeaponSelection; }
};

}  // namespace game
