#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/Finger.h"
#include "engine/input/KeyCode.h"

namespace engine {

class InputSystem;

// The game's view of touch and keys for the current engine. Fingers come from
// touches and the mouse's left button; positions are pixels, bottom-left origin.
class Input {
 public:
  static const std::vector<Finger>& fingers();
  static Event<Finger&>& onFingerDown();
  // Every frame a finger is on the screen, the frame it goes down included.
  static Event<Finger&>& onFingerUpdate();
  static Event<Finger&>& onFingerUp();

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  // The UI tells whether a screen position is over it; asked as each finger goes down.
  static void SetPointerOverUiQuery(std::function<bool(Vector2 screenPosition)> query);

  // Test input, applied in the next Input phase in the order given. A test's
  // finger id is also the finger's index.
  static void InjectFingerDown(int id, const Vector2& screenPosition);
  static void InjectFingerMove(int id, const Vector2& screenPosition);
  static void InjectFingerUp(int id);
  static void InjectKeyDown(KeyCode key);
  static void InjectKeyUp(KeyCode key);

  static InputSystem& system();
};

}  // namespace engine
