#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/framework/UIPanel.h"

namespace game {

class UITab;

// Box skins, characters and slingshot skins, one tab each.
// For now a titled panel with a close button and its tabs; the cells come with the screen.
class UICustomize : public UIPanel {
 public:
  UICustomize() { type = PanelType::Customize; }

  std::vector<engine::Ref<UITab>> tabs;

  // A tab was switched on: the others go off.
  void TabToggled(UITab* tab);
};

}  // namespace game
