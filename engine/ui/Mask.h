#pragma once
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Clips its children to the shape of the graphic on the same object, through
// the stencil buffer (any shape, its visible pixels; nested masks clip to all
// of their parents). Nothing drawn after the mask's children is affected.
// 3D renderers under a mask of a camera canvas (on objects without UI
// components) are drawn at their place in the UI and can test it: a material
// with "_StencilComp" 3 (Equal) and "_StencilRef" = the number of masks
// around it (see RenderService).
class Mask : public UIBehaviour {
 public:
  unsigned uiKind() const override { return kMask; }
  // False: the graphic marks the stencil without being seen.
  bool showMaskGraphic = true;
};

}  // namespace engine
