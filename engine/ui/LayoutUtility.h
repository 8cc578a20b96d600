#pragma once

namespace engine {

class RectTransform;

// The sizes an object asks for along an axis (0 horizontal, 1 vertical),
// combined over its layout components: the one of highest priority that has
// an opinion wins (LayoutElement 1, graphics and layout groups 0).
class LayoutUtility {
 public:
  static float GetMinSize(RectTransform& rect, int axis);
  static float GetPreferredSize(RectTransform& rect, int axis);  // never below the minimum
  static float GetFlexibleSize(RectTransform& rect, int axis);
  // True when a LayoutElement on the object asks layout groups to leave it alone.
  static bool IgnoresLayout(RectTransform& rect);
};

}  // namespace engine
