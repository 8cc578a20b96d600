/*
 * Computes the pixels per canvas unit, falling back to 1 when the sizes or the constant factor are
 * not positive.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(int screenWidth, int screenHeight) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
  if (screenWidth <= 0 || screenHeight <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
  // Doubled width and unchanged height give logs 1 and 0; a match of 0.5 yields 2^0.5, about 1.41,
  // the geometric mean of both ratios.
  float logWidth = std::log2(static_cast<float>(screenWidth) / referenceResolution.x);
  float logHeight = std::log2(static_cast<float>(screenHeight) / referenceResolution.y);
  float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace engine
