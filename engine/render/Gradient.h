#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct GradientColorKey {
  Color color;
  float time = 0;
};
struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
};
enum class GradientMode { Blend, Fixed };

// A colour ramp over 0..1 from colour keys and alpha keys evaluated apart.
// Before the first key and after the last the end keys hold. A new gradient
// is white and opaque.
class Gradient {
 public:
  Gradient();
  Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);

  // Keys are kept sorted by time; an empty list reads as white / opaque.
  void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
  const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

  Color Evaluate(float time) const;

  GradientMode mode = GradientMode::Blend;

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
