#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class CurveMode { Constant, TwoConstants, Curve };

// A particle value: a constant, a random pick between two constants, or a
// piecewise-linear curve over 0..1 (time, value) times `multiplier`.
struct MinMaxCurve {
  CurveMode mode = CurveMode::Constant;
  float constantMin = 0;
  float constantMax = 0;
  std::vector<Vector2> curve;
  float multiplier = 1;

  MinMaxCurve() = default;
  MinMaxCurve(float constant) : constantMin(constant), constantMax(constant) {}  // NOLINT: reads like a float
  MinMaxCurve(float min, float max) : mode(CurveMode::TwoConstants), constantMin(min), constantMax(max) {}
  static MinMaxCurve FromCurve(std::vector<Vector2> keys, float multiplier = 1);

  float constant() const { return constantMin; }
  // `t` is the position along the curve, `random01` picks between the constants.
  float Evaluate(float t, float random01 = 0) const;
};

}  // namespace engine
