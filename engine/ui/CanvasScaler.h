#pragma once
#include "engine/core/Math.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// How a canvas maps its units to pixels. ScaleWithScreenSize blends, in log
// space, the width and height ratios of the screen to the reference resolution
// (`matchWidthOrHeight` 0 = width, 1 = height), so a 1080x1920 layout fills
// any portrait screen.
class CanvasScaler : public UIBehaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;
  float scaleFactor = 1;  // ConstantPixelSize

  float ComputeScaleFactor(int screenWidth, int screenHeight) const;
};

}  // namespace engine
