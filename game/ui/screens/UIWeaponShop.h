#pragma once
#include "game/ui/framework/UIPanel.h"

namespace game {

// The gun shop, also offered before the HUD when a locked gun is affordable.
// For now a titled panel with a close button; its own content comes with the screen.
class UIWeaponShop : public UIPanel {
 public:
  UIWeaponShop() { type = PanelType::WeaponShop; }
};

}  // namespace game
