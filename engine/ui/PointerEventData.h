#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

// What the event system knows about one finger while it is on the screen.
// Positions are screen pixels with the origin at the bottom-left.
struct PointerEventData {
  int pointerId = 0;
  Vector2 position{0};
  Vector2 delta{0};  // movement since the previous event of this pointer
  Vector2 pressPosition{0};
  Ref<GameObject> pointerEnter;      // the object under the pointer that got the enter event
  Ref<GameObject> pointerPress;      // the object that handles the press (down/up/click)
  Ref<GameObject> rawPointerPress;   // what was hit at the press, handler or not
  Ref<GameObject> pointerDrag;       // the object that handles the drag
  Ref<GameObject> pointerCurrentRaycast;
  bool eligibleForClick = false;
  bool dragging = false;
  bool used = false;
  void Use() { used = true; }
};

}  // namespace engine
