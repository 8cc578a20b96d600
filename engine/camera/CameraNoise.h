#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

struct CameraState;

// A hand-held wobble: smooth gradient noise on the camera's position (along its
// own axes) and rotation, scaled by the gains. Off while both amplitudes are zero.
class CameraNoise {
 public:
  Vector3 positionAmplitude{0};  // world units along the camera's right, up and forward
  Vector3 rotationAmplitude{0};  // degrees about the camera's right, up and forward
  float frequency = 1;           // cycles per second before the gain
  float amplitudeGain = 1;
  float frequencyGain = 1;
  uint32_t seed = 0;  // 0: drawn from the engine's generator when first used

  bool active() const;
  void Apply(CameraState& state, float deltaTime);

  // Smooth noise in [-1, 1], zero at whole numbers.
  static float Gradient(float x, uint32_t seed);

 private:
  void Seed();
  float time_ = 0;
  bool seeded_ = false;
  std::array<uint32_t, 6> channels_{};
};

}  // namespace engine
