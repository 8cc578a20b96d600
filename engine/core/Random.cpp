/*
 * Draws random numbers, points and rotations from the generator state held by the current Context.
 * Each draw advances that shared state, so an added or removed call shifts the results of later
 * ones.
 */
#include "engine/core/Random.h"

#include <cmath>

#include "engine/core/Context.h"
#include "engine/core/Mathf.h"

namespace engine {

void RandomState::Seed(uint32_t seed) {
  x = seed;
  // The + 1 keeps the state from being all zeros, where Next would return 0 forever: seed 0 gives
  // y = 1.
  y = x * 1812433253u + 1u;
  z = y * 1812433253u + 1u;
  w = z * 1812433253u + 1u;
}

uint32_t RandomState::Next() {
  uint32_t t = x ^ (x << 11);
  x = y;
  y = z;
  z = w;
  w = w ^ (w >> 19) ^ t ^ (t >> 8);
  return w;
}

RandomState& Random::state() { return Context::Current().random(); }

void Random::InitState(int seed) { state().Seed(static_cast<uint32_t>(seed)); }

int Random::Range(int mn, int mx) {
  if (mn == mx) return mn;
  if (mx < mn) {
    // Reversed bounds count down and still exclude the second: Range(5, 2) yields 5, 4 or 3. The
    // 64-bit subtraction keeps wide spans from overflowing.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(mn) - mx);
    return mn - static_cast<int>(state().Next() % span);
  }
  uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(mx) - mn);
  return static_cast<int>(static_cast<int64_t>(mn) + state().Next() % span);
}

// Dividing 23 bits by their largest value makes both 0 and 1 reachable.
float Random::value() { return static_cast<float>(state().Next() & 0x7FFFFFu) / 8388607.0f; }

float Random::Range(float mn, float mx) {
  float t = value();
  return mn + (mx - mn) * t;
}

Vector3 Random::onUnitSphere() {
  float z = Range(-1.0f, 1.0f);
  float a = Range(0.0f, 2 * Mathf::PI);
  float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(a), r * std::sin(a), z};
}

// The cube root offsets volume growing with the cube of the radius; without it points would crowd
// the centre.
Vector3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

Vector2 Random::insideUnitCircle() {
  float a = Range(0.0f, 2 * Mathf::PI);
  float r = std::sqrt(value());
  return {r * std::cos(a), r * std::sin(a)};
}

Quaternion Random::rotation() {
  return Euler(Range(0.0f, 360.0f), Range(0.0f, 360.0f), Range(0.0f, 360.0f));
}

}  // namespace engine
