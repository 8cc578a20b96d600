#pragma once
#include "engine/core/Math.h"
#include "engine/render/Gradient.h"

namespace engine {

enum class GradientPickMode { Color, TwoColors, Gradient, RandomColor };

// A particle colour: one colour, a random blend of two, a gradient evaluated
// at `t`, or a random point of the gradient.
struct MinMaxGradient {
  GradientPickMode mode = GradientPickMode::Color;
  Color colorMin = Color::White();
  Color colorMax = Color::White();
  Gradient gradient;

  MinMaxGradient() = default;
  MinMaxGradient(const Color& c) : colorMin(c), colorMax(c) {}  // NOLINT: reads like a colour
  MinMaxGradient(const Color& a, const Color& b) : mode(GradientPickMode::TwoColors), colorMin(a), colorMax(b) {}
  MinMaxGradient(const Gradient& g) : mode(GradientPickMode::Gradient), gradient(g) {}  // NOLINT

  const Color& color() const { return colorMin; }
  Color Evaluate(float t, float random01 = 0) const;
};

}  // namespace engine
