/*
 * Animates a value held elsewhere: Startup settles the two ends and their difference, then
 * Evaluate writes the eased value through the setter. SetFrom and SetFromEnd may choose the start
 * beforehand and write it at once; after the tween has started, or when its target is gone, they
 * do nothing.
 */
#pragma once
#include <functional>
#include <utility>

#include "engine/tween/FromSettable.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

namespace engine::tween {

// A value read through a getter and written through a setter.
template <class T>
class ValueTween final : public TweenCore, public FromSettable<T> {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  ValueTween(Getter getter, Setter setter, const T& end, double duration)
      : TweenCore(duration, kDefaultEase), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

  void SetFrom(const T& from, bool relative) override {
    if (started() || !TargetAlive()) return;
    start_ = relative ? TweenValue<T>::Add(getter_(), from) : from;
    fromSet_ = true;
    setter_(start_);
  }

  // Swaps the ends: with a current value of 3 and a relative end of 10, the tween runs from 13 to
  // 3.
  void SetFromEnd() override {
    if (started() || !TargetAlive()) return;
    const T current = getter_();
    start_ = relative() ? TweenValue<T>::Add(current, end_) : end_;
    end_ = current;
    // The new end is absolute; with the flag left on, Startup would turn it into 13 + 3 = 16.
    SetRelative(false);
    fromSet_ = true;
    setter_(start_);
  }

 protected:
  void Startup() override {
    if (!TargetAlive()) return;
    // Read only now, so the tween starts from the value in place when it begins, not when it was
    // built.
    if (!fromSet_) start_ = getter_();
    if (relative()) end_ = TweenValue<T>::Add(start_, end_);
    change_ = TweenValue<T>::Change(start_, end_);
  }

  void Evaluate(double progress, int /*cycle*/, int increment, GotoMode /*mode*/) override {
    if (!MayWrite()) return;
    setter_(TweenValue<T>::At(start_, end_, change_, static_cast<float>(Eased(progress)), increment));
  }

 private:
  Getter getter_;
  Setter setter_;
  T start_{};
  T end_;
  T change_{};
  bool fromSet_ = false;
};

}  // namespace engine::tween
