#pragma once
#include "engine/camera/LensSettings.h"
#include "engine/core/Math.h"

namespace engine {

// Where a camera is, where it looks and through what lens.
struct CameraState {
  Vector3 position{0};
  Quaternion rotation{1, 0, 0, 0};
  LensSettings lens;

  // From `a` at t = 0 to `b` at t = 1.
  static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

}  // namespace engine
