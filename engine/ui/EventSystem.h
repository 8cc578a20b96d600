#pragma once
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Canvas;
class Graphic;
struct Finger;

enum class PointerPhase { Down, Move, Up };

// Turns fingers into UI pointer events. A press goes to the nearest down or
// click handler above the topmost hit graphic; moving past the drag threshold
// starts a drag on the nearest drag handler (cancelling the press when that is
// another object); lifting sends up, click (only when lifted over the object
// that was pressed, not dragged) and end drag. Enter and exit follow the
// finger while it is down. Raycasts see graphics that are raycast targets,
// inside their masks, in canvases from the topmost sorting order down, and not
// under a canvas group that blocks nothing.
class EventSystem {
 public:
  static EventSystem* current();

  struct RaycastResult {
    Graphic* graphic;
    GameObject* gameObject;
    int canvasOrder;  // higher is on top
    int depth;        // drawing order within the canvas
  };

  // The entry point of finger events (and of tests that bypass the input module).
  void ProcessPointer(int pointerId, const Vector2& screenPosition, PointerPhase phase);
  void OnFingerDown(Finger& f);
  void OnFingerUpdate(Finger& f);
  void OnFingerUp(Finger& f);

  // Every hit at a screen point, topmost first.
  void RaycastAll(const Vector2& screenPosition, std::vector<RaycastResult>& out) const;
  // The topmost hit object, or null.
  GameObject* Raycast(const Vector2& screenPosition) const;
  bool IsPointerOverGameObject(const Vector2& screenPosition) const { return Raycast(screenPosition) != nullptr; }
  // Whether a pointer that is down was over the UI when it was last moved or pressed.
  bool IsPointerOverGameObject(int pointerId) const;

  const PointerEventData* pointer(int pointerId) const;

  float pixelDragThreshold = 10;
  bool sendEvents = true;

 private:
  void Press(PointerEventData& e, GameObject* hit);
  void Move(PointerEventData& e, GameObject* hit);
  void Release(PointerEventData& e, GameObject* hit);
  void UpdateHover(PointerEventData& e, GameObject* hit);

  std::unordered_map<int, PointerEventData> pointers_;
  mutable std::vector<RaycastResult> hits_;
  mutable std::vector<Canvas*> rootsScratch_;
  mutable std::vector<Graphic*> masksScratch_;
};

}  // namespace engine
