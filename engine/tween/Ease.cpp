/*
 * Turns linear progress into eased progress. Evaluate picks a formula by the enum and hands the
 * power, bounce, elastic, back and flash families to the helpers above it. The in-out curves
 * squeeze two half-size curves into t below and above 0.5, and both halves give 0.5 there. Nothing
 * is stored between calls, so a curve can be sampled in any order.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"

namespace engine::tween {
namespace {
constexpr float kPi = Mathf::PI;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

float Power(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}
float InPower(float t, int n) { return Power(t, n); }
float OutPower(float t, int n) { return 1 - Power(1 - t, n); }
// Both halves meet at 0.5. With n = 2, t = 0.25 gives 0.5 * 0.5 * 0.5 = 0.125 and t = 0.75 gives 1
// - 0.125 = 0.875.
float InOutPower(float t, int n) {
  return t < 0.5f ? Power(2 * t, n) * 0.5f : 1 - Power(2 - 2 * t, n) * 0.5f;
}

float OutBounce(float t) {
  // k is 2.75 squared, so the first arc reaches exactly 1 at t = 1 / 2.75. Each later arc is the
  // same parabola shifted sideways and raised so that it also meets 1 at both ends; changing one
  // constant alone makes the curve jump.
  constexpr float k = 7.5625f;
  if (t < 1 / 2.75f) return k * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return k * t * t + 0.984375f;
}

// Amplitudes below 1 would not reach the target: they are raised to 1.
void ElasticShape(float amplitude, float period, float& a, float& p, float& s) {
  p = period;
  a = amplitude;
  if (a < 1) {
    a = 1;
    s = p / 4;
  } else {
    // The phase shift makes the sine equal -1 / a at t = 0, so OutElastic's formula starts at 0.
    // asin needs 1 / a to be at most 1, which the branch above ensures.
    s = p / kTwoPi * std::asin(1 / a);
  }
}

float OutElastic(float t, float amplitude, float period) {
  if (t <= 0) return 0;
  // The formula only nears 1, so the end is returned exactly.
  if (t >= 1) return 1;
  float a, p, s;
  ElasticShape(amplitude, period > 0 ? period : 0.3f, a, p, s);
  return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
}

float InElastic(float t, float amplitude, float period) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  float a, p, s;
  ElasticShape(amplitude, period > 0 ? period : 0.3f, a, p, s);
  return -(a * std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1 - s) * kTwoPi / p));
}

float InOutElastic(float t, float amplitude, float period) {
  // The period is settled here, so the 0.3 fallback in the two halves is not used.
  const float p = period > 0 ? period : 0.45f;
  if (t < 0.5f) return 0.5f * InElastic(2 * t, amplitude, p);
  return 0.5f + 0.5f * OutElastic(2 * t - 1, amplitude, p);
}

float InBack(float t, float s) { return t * t * ((s + 1) * t - s); }
float OutBack(float t, float s) {
  t -= 1;
  return t * t * ((s + 1) * t + s) + 1;
}
float InOutBack(float t, float s) {
  // Halving each half would also halve the dip. With s = 1.70158 InBack dips to about -0.1; the
  // raised s doubles that, so the halved curve dips to about -0.1 again.
  s *= 1.525f;
  if (t < 0.5f) return 0.5f * InBack(2 * t, s);
  return 0.5f + 0.5f * OutBack(2 * t - 1, s);
}

// Goes back and forth between start and end: an odd number of legs, so it lands on
// the end; each leg shaped by `leg` (0 linear, 1 in, 2 out, 3 in-out).
float FlashCurve(float t, float flashes, int leg) {
  int legs = std::max(1, static_cast<int>(flashes));
  // An even count gets one more leg: 4 flashes make 5 legs. The default overshoot of 1.70158
  // truncates to 1, a single leg.
  if (legs % 2 == 0) legs += 1;
  const float scaled = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(legs);
  // At t = 1 scaled equals legs, so the index is held to the last leg and local becomes 1. With 5
  // legs, t = 0.25 gives scaled 1.25, index 1 and local 0.25; that leg runs back, so the linear
  // result is 0.75.
  const int index = std::min(legs - 1, static_cast<int>(scaled));
  float local = scaled - static_cast<float>(index);
  switch (leg) {
    case 1: local = InPower(local, 2); break;
    case 2: local = OutPower(local, 2); break;
    case 3: local = InOutPower(local, 2); break;
    default: break;
  }
  return index % 2 == 0 ? local : 1 - local;
}
}  // namespace

float Evaluate(Ease ease, float t, float overshoot, float period) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::InQuad: return InPower(t, 2);
    case Ease::Unset:
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
    // At t = 0 the power is still about 0.001, hence the exact 0; OutExpo needs the same care at
    // 1.
    case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10) : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
    // The clamp keeps the square root from turning into NaN when t strays outside [0, 1].
    case Ease::InCirc: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
    case Ease::OutCirc: return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
    case Ease::InOutCirc:
      return t < 0.5f ? 0.5f * (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t)))
                      : 0.5f * (std::sqrt(std::max(0.0f, 1 - (2 * t - 2) * (2 * t - 2))) + 1);
    case Ease::InElastic: return InElastic(t, overshoot, period);
    case Ease::OutElastic: return OutElastic(t, overshoot, period);
    case Ease::InOutElastic: return InOutElastic(t, overshoot, period);
    case Ease::InBack: return InBack(t, overshoot);
    case Ease::OutBack: return OutBack(t, overshoot);
    case Ease::InOutBack: return InOutBack(t, overshoot);
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f + 0.5f * OutBounce(2 * t - 1);
    case Ease::Flash: return FlashCurve(t, overshoot, 0);
    case Ease::InFlash: return FlashCurve(t, overshoot, 1);
    case Ease::OutFlash: return FlashCurve(t, overshoot, 2);
    case Ease::InOutFlash: return FlashCurve(t, overshoot, 3);
  }
  // A value that matches no case eases linearly.
  return t;
}

}  // namespace engine::tween
