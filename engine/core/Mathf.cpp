/*
 * Scalar arithmetic for clamping, interpolation, wrapping and rounding. The periodic helpers build
 * on Repeat, and the clamped interpolations pass t through Clamp01 first.
 */
#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::Mathf {

float Clamp(float v, float mn, float mx) { return v < mn ? mn : (v > mx ? mx : v); }
int Clamp(int v, int mn, int mx) { return v < mn ? mn : (v > mx ? mx : v); }
int SaturatingAdd(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // A sum overflows only when both operands share a sign, so b alone tells which limit was
  // crossed.
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
float Repeat(float t, float length) {
  // floor makes negatives wrap upwards: -30 with length 360 gives 330. Clamp catches rounding just
  // outside the range.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  // With length 3, t = 4 has passed the peak and comes back as 3 - |4 - 3| = 2.
  return length - std::fabs(t - length);
}
float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}
float DeltaAngle(float current, float target) {
  float d = Repeat(target - current, 360.0f);
  // Picks the shorter way round: 10 to 350 repeats to 340 and becomes -20.
  if (d > 180.0f) d -= 360.0f;
  return d;
}
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
bool Approximately(float a, float b) {
  // The Epsilon term keeps the limit above zero, so 0 and 0 pass the strict comparison.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
}
float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}
float Round(float v) { return std::nearbyint(v); }
int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }

}  // namespace engine::Mathf
