#pragma once
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Clips its children to its rectangle with a scissor (cheaper than Mask;
// rectangles only, axis-aligned on screen).
class RectMask2D : public UIBehaviour {
 public:
  unsigned uiKind() const override { return kRectMask; }
};

}  // namespace engine
