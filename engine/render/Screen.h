#pragma once
#include "engine/core/Math.h"

namespace engine {

// The screen the game draws to: its size in pixels, density and safe area.
// The window (or the headless settings) sets the size; tests may override the
// safe area and dpi.
class Screen {
 public:
  static int width();
  static int height();
  // Dots per inch: the display's value, else 160 (the offscreen driver reports none).
  static float dpi();
  // The area not covered by notches or system bars, in pixels (bottom-left origin).
  static Rect safeArea();

  static void SetSize(int width, int height);
  static void SetDpi(float dpi);
  static void SetSafeAreaOverride(const Rect& area);
  static void ClearSafeAreaOverride();

  struct State {
    int width = 540;
    int height = 960;
    float dpi = 160;
    bool hasSafeArea = false;
    Rect safeArea;
  };
  static State& state();
};

}  // namespace engine
