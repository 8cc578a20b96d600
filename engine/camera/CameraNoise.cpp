/*
 * Adds a smooth wobble to a camera state. Apply advances a private clock and samples Gradient for
 * six channels, each with its own hashed seed so the axes differ from one another; Seed fills
 * those channels on first use.
 */
#include "engine/camera/CameraNoise.h"

#include <cmath>

#include "engine/camera/CameraState.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

uint32_t Hash(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  x ^= x >> 16;
  return x;
}

float LatticeGradient(uint32_t i, uint32_t seed) {
  const uint32_t h = Hash(i * 0x9e3779b9u ^ seed);
  return static_cast<float>(h) / 4294967295.0f * 2.0f - 1.0f;
}

}  // namespace

bool CameraNoise::active() const {
  return amplitudeGain != 0 && (positionAmplitude != Vector3(0) || rotationAmplitude != Vector3(0));
}

float CameraNoise::Gradient(float x, uint32_t seed) {
  // Keeps the cast to int64_t below in range; finite floats this large have no fraction, so the
  // noise would be zero anyway.
  if (!std::isfinite(x) || std::fabs(x) > 1e9f) return 0;
  const float cell = std::floor(x);
  const float f = x - cell;
  // Lattice points wrap as unsigned numbers: negative cells are as good as any.
  const auto i = static_cast<uint32_t>(static_cast<int64_t>(cell));
  const float a = LatticeGradient(i, seed) * f;
  const float b = LatticeGradient(i + 1u, seed) * (f - 1);
  // Halfway, f = 0.5 gives a fade of 0.5; gradients 1 and -1 then make both a and b 0.5, which
  // doubles to the peak of 1.
  const float fade = f * f * f * (f * (f * 6 - 15) + 10);
  // The largest a 1D gradient noise reaches is 0.5; scale it to [-1, 1].
  return std::fmax(-1.0f, std::fmin(1.0f, 2.0f * (a + (b - a) * fade)));
}

void CameraNoise::Seed() {
  if (seed == 0) seed = static_cast<uint32_t>(Random::Range(1, 0x7fffffff));
  for (size_t c = 0; c < channels_.size(); ++c) channels_[c] = Hash(seed + static_cast<uint32_t>(c) * 0x68e31da4u);
  seeded_ = true;
}

void CameraNoise::Apply(CameraState& state, float deltaTime) {
  if (!active()) return;
  if (!seeded_) Seed();
  if (deltaTime > 0) time_ += deltaTime * frequencyGain;
  const float x = time_ * frequency;
  Vector3 move, turn;
  for (int c = 0; c < 3; ++c) {
    move[c] = positionAmplitude[c] * Gradient(x, channels_[static_cast<size_t>(c)]);
    turn[c] = rotationAmplitude[c] * Gradient(x, channels_[static_cast<size_t>(c) + 3]);
  }
  // Moved before turning, so the offset follows the axes the pose had before this frame's wobble.
  state.position += state.rotation * (move * amplitudeGain);
  state.rotation = state.rotation * Euler(turn * amplitudeGain);
}

}  // namespace engine
