#pragma once
#include "engine/tween/FromSettable.h"
#include "engine/tween/TweenControls.h"

namespace engine::tween {

// A handle to any tween, sequence or delayed call.
class Tween : public TweenControls<Tween> {
 public:
  using TweenControls::TweenControls;
};

// A handle to a tween of a value of type T, which can also start from a given value.
template <class T>
class TweenOf : public TweenControls<TweenOf<T>> {
 public:
  using TweenControls<TweenOf<T>>::TweenControls;
  operator Tween() const { return Tween(this->id_); }

  // Sets `from` at once (visible during any delay) and tweens from it to the end value;
  // relative: from the current value plus `from`.
  TweenOf& From(const T& from, bool relative = false) {
    if (auto* f = Settable()) f->SetFrom(from, relative);
    return *this;
  }
  // Swaps the ends: sets the end value at once and tweens back to the current value.
  TweenOf& From() {
    if (auto* f = Settable()) f->SetFromEnd();
    return *this;
  }

 private:
  FromSettable<T>* Settable() const { return dynamic_cast<FromSettable<T>*>(this->Core()); }
};

}  // namespace engine::tween
