#pragma once
#include "engine/core/Math.h"

namespace engine {

// One finger on the screen (or the mouse's left button). Positions are pixels
// with the origin at the bottom-left of the screen.
struct Finger {
  int index = 0;
  Vector2 screenPosition{0};
  Vector2 lastScreenPosition{0};  // where it was at the end of the previous frame
  Vector2 startScreenPosition{0};
  float age = 0;                  // unscaled seconds since it went down
  bool startedOverGui = false;    // the UI was under it when it went down
  bool down = false;              // it went down this frame
  bool up = false;                // it was lifted this frame

  Vector2 ScreenDelta() const { return screenPosition - lastScreenPosition; }
  // The movement of this frame as a fraction of the screen's width and height,
  // so drags feel alike on every resolution.
  Vector2 ScaledDelta() const;
};

}  // namespace engine
