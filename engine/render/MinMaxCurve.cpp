/*
 * Evaluates a constant, a blend of two constants or a keyed curve; the multiplier affects only the
 * curve.
 */
#include "engine/render/MinMaxCurve.h"

namespace engine {

MinMaxCurve MinMaxCurve::FromCurve(std::vector<Vector2> keys, float multiplier) {
  MinMaxCurve c;
  c.mode = CurveMode::Curve;
  c.curve = std::move(keys);
  c.multiplier = multiplier;
  return c;
}

float MinMaxCurve::Evaluate(float t, float random01) const {
  switch (mode) {
    case CurveMode::Constant: return constantMin;
    case CurveMode::TwoConstants: return constantMin + (constantMax - constantMin) * random01;
    case CurveMode::Curve: break;
  }
  // An empty curve acts as a constant 1.
  if (curve.empty()) return multiplier;
  if (t <= curve.front().x) return curve.front().y * multiplier;
  // Keys must be sorted by time. Keys (0, 1) and (1, 0) with multiplier 2 give 1.5 at t = 0.25.
  for (size_t i = 1; i < curve.size(); ++i) {
    if (t <= curve[i].x) {
      const float span = curve[i].x - curve[i - 1].x;
      const float f = span > 0 ? (t - curve[i - 1].x) / span : 1.0f;
      return (curve[i - 1].y + (curve[i].y - curve[i - 1].y) * f) * multiplier;
    }
  }
  return curve.back().y * multiplier;
}

}  // namespace engine
