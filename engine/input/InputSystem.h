#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/Finger.h"
#include "engine/input/KeyCode.h"

namespace engine {

// Fingers and keys of one engine. Devices and tests queue raw events; the Input
// phase of the frame applies them and raises the finger events, so every
// listener sees the same state for the whole frame.
class InputSystem {
 public:
  InputSystem();

  // `key` names the contact for the events that follow (a test's id, a device's
  // finger); `index` < 0 takes the smallest index no finger on the screen holds.
  void QueueFingerDown(int64_t key, const Vector2& position, int index = -1);
  void QueueFingerMove(int64_t key, const Vector2& position);
  void QueueFingerUp(int64_t key);
  void QueueKey(KeyCode key, bool down);

  // Start of the Input phase: lifted fingers leave, the others age.
  void BeginFrame(float unscaledDeltaTime);
  // Applies what was queued and raises down, update and up events. Events that
  // would undo one already applied this frame (a finger or key pressed again
  // after being released) wait for the next frame, so no edge is lost.
  void ApplyQueued();

  const std::vector<Finger>& fingers() const { return fingers_; }
  bool GetKey(KeyCode key) const { return Flag(key, kHeld); }
  bool GetKeyDown(KeyCode key) const { return Flag(key, kPressed); }
  bool GetKeyUp(KeyCode key) const { return Flag(key, kReleased); }

  Event<Finger&> fingerDown;
  Event<Finger&> fingerUpdate;  // every frame a finger is held, its down frame included
  Event<Finger&> fingerUp;
  // Asked once when a finger goes down: is the UI under this screen position?
  std::function<bool(Vector2)> pointerOverUi;

 private:
  enum class RawKind : uint8_t { Down, Move, Up, Key };
  struct RawEvent {
    RawKind kind;
    int64_t key;
    Vector2 position;
    int index;
    bool keyDown;
  };
  static constexpr uint8_t kHeld = 1, kPressed = 2, kReleased = 4;

  bool Apply(const RawEvent& e);  // false: must wait for the next frame
  bool ApplyFingerDown(const RawEvent& e);
  bool ApplyKey(KeyCode key, bool down);
  int FindFinger(int64_t key) const;
  int FreeIndex() const;
  void RaiseEvents();
  bool Flag(KeyCode key, uint8_t bit) const;

  std::vector<Finger> fingers_;
  std::vector<int64_t> fingerKeys_;  // parallel to fingers_
  std::vector<RawEvent> queue_;
  std::array<uint8_t, kKeyCodeCount> keys_{};
};

}  // namespace engine
