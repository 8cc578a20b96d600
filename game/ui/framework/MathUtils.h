#pragma once
#include <cmath>

#include "engine/core/Mathf.h"

namespace game {

// Easing helpers of the widgets.
class MathUtils {
 public:
  // a + (b - a) * sin(clamp01(t) * pi / 2): fast at first, settling at b.
  static float SineOutLerp(float a, float b, float t) {
    return a + (b - a) * std::sin(engine::Mathf::Clamp01(t) * engine::Mathf::PI / 2.0f);
  }
};

}  // namespace game
