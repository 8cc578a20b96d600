#pragma once
#include "engine/ui/Graphic.h"

namespace engine {

// A graphic that draws nothing but takes pointer hits on its rectangle
// (invisible buttons, full-screen blockers).
class RaycastGraphic : public Graphic {
 protected:
  void OnPopulateMesh(UIGeometry& geometry, float) override { geometry.Clear(); }
};

}  // namespace engine
