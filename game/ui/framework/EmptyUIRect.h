#pragma once
#include "engine/ui/Graphic.h"

namespace game {

// Takes pointer hits in its rectangle without drawing anything.
class EmptyUIRect : public engine::Graphic {
 protected:
  void OnPopulateMesh(engine::UIGeometry& geometry, float) override { geometry.Clear(); }
};

}  // namespace game
