#pragma once
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Clips its children to the shape of the graphic on the same object, through
// the stencil buffer (any shape, nests by depth).
class Mask : public UIBehaviour {
 public:
  unsigned uiKind() const override { return kMask; }
  bool showMaskGraphic = true;
};

}  // namespace engine
