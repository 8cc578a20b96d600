/*
 * Picks a colour by mode: `t` matters only to Gradient, `random01` only to TwoColors and
 * RandomColor.
 */
#include "engine/render/MinMaxGradient.h"

namespace engine {

Color MinMaxGradient::Evaluate(float t, float random01) const {
  switch (mode) {
    case GradientPickMode::Color: return colorMin;
    case GradientPickMode::TwoColors: return LerpUnclamped(colorMin, colorMax, random01);
    case GradientPickMode::Gradient: return gradient.Evaluate(t);
    case GradientPickMode::RandomColor: return gradient.Evaluate(random01);
  }
  // Reached only if `mode` holds none of the listed values.
  return colorMin;
}

}  // namespace engine
