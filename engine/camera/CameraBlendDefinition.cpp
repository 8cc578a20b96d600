/*
 * Maps elapsed time to a blend weight from 0 to 1; a quarter through, EaseInOut gives 0.156,
 * EaseIn 0.0625 and EaseOut 0.4375.
 */
#include "engine/camera/CameraBlendDefinition.h"

#include "engine/core/Mathf.h"

namespace engine {

float CameraBlendDefinition::Weight(float elapsed) const {
  if (isCut()) return 1;
  const float t = Mathf::Clamp01(elapsed / time);
  switch (style) {
    case Style::EaseInOut: return t * t * (3 - 2 * t);
    case Style::EaseIn: return t * t;
    case Style::EaseOut: return t * (2 - t);
    case Style::Linear:
    case Style::Cut: break;
  }
  return t;
}

}  // namespace engine
