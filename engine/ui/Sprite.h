#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Texture2D;

// A rectangle of a texture drawn by images and inline text icons. `border`
// holds the nine-slice margins in pixels (left, bottom, right, top). The UI's
// sprites live in the shared atlas for the whole process, so graphics hold
// them by plain pointer.
struct Sprite {
  std::string name;
  const Texture2D* texture = nullptr;
  Rect rect;        // pixels within the texture
  Rect uv;          // the same, normalised
  Vector4 border{0};
  float pixelsPerUnit = 100;

  Vector2 size() const { return rect.size(); }
  bool hasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
};

}  // namespace engine
