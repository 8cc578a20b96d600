#pragma once

namespace engine::tween {

// A tween whose start can be given: the value is set at once, before any delay.
template <class T>
class FromSettable {
 public:
  virtual ~FromSettable() = default;
  // Starts from `from` (added to the current value when relative) towards the end value.
  virtual void SetFrom(const T& from, bool relative) = 0;
  // Starts from the end value given at creation and goes to the current value.
  virtual void SetFromEnd() = 0;
};

}  // namespace engine::tween
