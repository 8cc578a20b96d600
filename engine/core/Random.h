#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// The state of the engine's random generator (xorshift128).
struct RandomState {
  uint32_t x = 0, y = 0, z = 0, w = 0;
  void Seed(uint32_t seed);
  uint32_t Next();
};

// The engine's generator: integer ranges exclude the upper bound, float ranges
// include both ends. Seeded from the clock unless `--seed` or a test sets it.
class Random {
 public:
  static void InitState(int seed);
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float value();  // [0, 1]
  static Vector3 insideUnitSphere();
  static Vector2 insideUnitCircle();
  static Vector3 onUnitSphere();
  static Quaternion rotation();
  static RandomState& state();
};

}  // namespace engine
