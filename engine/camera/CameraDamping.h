#pragma once
#include <cmath>

namespace engine {

// The part of `amount` to cover this frame so that, frame rate aside, about 99 %
// of a step is covered after `dampTime` seconds. Zero damping covers it all.
inline float CameraDamp(float amount, float dampTime, float deltaTime) {
  if (dampTime <= 0 || deltaTime < 0) return amount;
  constexpr float kLogResidual = 4.6051702f;  // -ln(0.01)
  return amount * (1 - std::exp(-kLogResidual * deltaTime / dampTime));
}

}  // namespace engine
