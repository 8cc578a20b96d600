#include "engine/input/InputSystem.h"

#include <algorithm>

namespace engine {

InputSystem::InputSystem() {
  // Room for every finger a phone tracks and a busy frame of device events, so
  // the frame loop never allocates here.
  fingers_.reserve(16);
  fingerKeys_.reserve(16);
  queue_.reserve(64);
}

void InputSystem::QueueFingerDown(int64_t key, const Vector2& position, int index) {
  queue_.push_back({RawKind::Down, key, position, index, false});
}

void InputSystem::QueueFingerMove(int64_t key, const Vector2& position) {
  queue_.push_back({RawKind::Move, key, position, -1, false});
}

void InputSystem::QueueFingerUp(int64_t key) { queue_.push_back({RawKind::Up, key, Vector2{0}, -1, false}); }

void InputSystem::QueueKey(KeyCode key, bool down) {
  queue_.push_back({RawKind::Key, static_cast<int64_t>(key), Vector2{0}, -1, down});
}

void InputSystem::BeginFrame(float unscaledDeltaTime) {
  for (size_t i = fingers_.size(); i-- > 0;) {
    if (!fingers_[i].up) continue;
    fingers_.erase(fingers_.begin() + static_cast<std::ptrdiff_t>(i));
    fingerKeys_.erase(fingerKeys_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  for (Finger& f : fingers_) {
    f.age += unscaledDeltaTime;
    f.lastScreenPosition = f.screenPosition;
    f.down = false;
  }
  for (uint8_t& k : keys_) k &= kHeld;
}

void InputSystem::ApplyQueued() {
  size_t applied = 0;
  while (applied < queue_.size() && Apply(queue_[applied])) ++applied;
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(applied));
  RaiseEvents();
}

bool InputSystem::Apply(const RawEvent& e) {
  if (e.kind == RawKind::Key) return ApplyKey(static_cast<KeyCode>(e.key), e.keyDown);
  if (e.kind == RawKind::Down) return ApplyFingerDown(e);
  int i = FindFinger(e.key);
  if (i < 0 || fingers_[static_cast<size_t>(i)].up) return true;  // nothing held under that key
  Finger& f = fingers_[static_cast<size_t>(i)];
  if (e.kind == RawKind::Move) {
    f.screenPosition = e.position;
  } else {
    f.up = true;
  }
  return true;
}

bool InputSystem::ApplyFingerDown(const RawEvent& e) {
  int i = FindFinger(e.key);
  if (i >= 0) {
    Finger& existing = fingers_[static_cast<size_t>(i)];
    if (existing.up) return false;  // a second tap: next frame
    existing.screenPosition = e.position;
    return true;
  }
  Finger f;
  f.index = e.index >= 0 ? e.index : FreeIndex();
  f.screenPosition = f.lastScreenPosition = f.startScreenPosition = e.position;
  f.down = true;
  f.startedOverGui = pointerOverUi && pointerOverUi(e.position);
  fingers_.push_back(f);
  fingerKeys_.push_back(e.key);
  return true;
}

bool InputSystem::ApplyKey(KeyCode key, bool down) {
  if (key == KeyCode::None || key >= KeyCode::Count) return true;
  uint8_t& k = keys_[static_cast<size_t>(key)];
  if (down) {
    if (k & kHeld) return true;          // auto-repeat
    if (k & kReleased) return false;     // pressed again after a release this frame
    k |= kHeld | kPressed;
  } else if (k & kHeld) {
    k = static_cast<uint8_t>((k & ~kHeld) | kReleased);
  }
  return true;
}

int InputSystem::FindFinger(int64_t key) const {
  for (size_t i = 0; i < fingerKeys_.size(); ++i)
    if (fingerKeys_[i] == key) return static_cast<int>(i);
  return -1;
}

int InputSystem::FreeIndex() const {
  for (int candidate = 0;; ++candidate) {
    bool used = std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.index == candidate; });
    if (!used) return candidate;
  }
}

void InputSystem::RaiseEvents() {
  // Indexing, not iterators: a handler may queue input (never reshapes the list).
  for (size_t i = 0; i < fingers_.size(); ++i)
    if (fingers_[i].down) fingerDown.Invoke(fingers_[i]);
  // A finger lifted this frame gets no update, unless it also went down in it:
  // a quick tap is still seen as held for one frame.
  for (size_t i = 0; i < fingers_.size(); ++i)
    if (!fingers_[i].up || fingers_[i].down) fingerUpdate.Invoke(fingers_[i]);
  for (size_t i = 0; i < fingers_.size(); ++i)
    if (fingers_[i].up) fingerUp.Invoke(fingers_[i]);
}

bool InputSystem::Flag(KeyCode key, uint8_t bit) const {
  if (key >= KeyCode::Count) return false;
  return (keys_[static_cast<size_t>(key)] & bit) != 0;
}

}  // namespace engine
