#pragma once
#include <functional>

#include "engine/tween/Tween.h"

namespace engine::tween {

class TimelineTween;

// A handle to a tween sequence. Tweens placed in it leave the top level: they play on
// the sequence's timeline, their delay becomes a later start, and killing, completing
// or targeting happens on the sequence. Build it before it first updates.
class TweenSequence : public TweenControls<TweenSequence> {
 public:
  using TweenControls::TweenControls;
  operator Tween() const { return Tween(id_); }

  // At the current end of the sequence.
  TweenSequence& Append(const Tween& tween);
  // At the start of the tween placed last.
  TweenSequence& Join(const Tween& tween);
  TweenSequence& Insert(float at, const Tween& tween);
  TweenSequence& AppendInterval(float seconds);
  // Pushes everything placed so far `seconds` later.
  TweenSequence& PrependInterval(float seconds);
  TweenSequence& AppendCallback(std::function<void()> callback);
  TweenSequence& InsertCallback(float at, std::function<void()> callback);

 private:
  TimelineTween* Timeline() const;
  TweenSequence& Place(double (*at)(const TimelineTween&, double), double given, const Tween& tween);
};

}  // namespace engine::tween
