/*
 * Builds a sequence through a handle that can be chained. Each call looks up the timeline again
 * and does nothing if it has gone. Append, Join and Insert differ only in the start time they give
 * to Place, which has the manager nest the tween; intervals and callbacks go straight to the
 * timeline.
 */
#include "engine/tween/TweenSequence.h"

#include "engine/sequence/Seconds.h"
#include "engine/tween/TimelineTween.h"

namespace engine::tween {

// The cast also gives null when the id names a tween that isn't a timeline.
TimelineTween* TweenSequence::Timeline() const { return dynamic_cast<TimelineTween*>(Core()); }

// The start time comes from a function because it may depend on the timeline, which is known to
// exist only after the check below.
TweenSequence& TweenSequence::Place(double (*at)(const TimelineTween&, double), double given, const Tween& tween) {
  TimelineTween* timeline = Timeline();
  TweenCore* core = Resolve(tween.id());
  TweenManager* manager = CurrentManager();
  if (timeline && core && manager) manager->Nest(*timeline, *core, at(*timeline, given));
  return *this;
}

TweenSequence& TweenSequence::Append(const Tween& tween) {
  // duration() covers a single pass, so loops set on the sequence don't shift the place.
  return Place([](const TimelineTween& t, double) { return t.duration(); }, 0, tween);
}
TweenSequence& TweenSequence::Join(const Tween& tween) {
  return Place([](const TimelineTween& t, double) { return t.lastInsert(); }, 0, tween);
}
TweenSequence& TweenSequence::Insert(float at, const Tween& tween) {
  return Place([](const TimelineTween&, double given) { return given; }, DecimalSeconds(at), tween);
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
  if (TimelineTween* t = Timeline()) t->AppendInterval(DecimalSeconds(seconds));
  return *this;
}

TweenSequence& TweenSequence::PrependInterval(float seconds) {
  if (TimelineTween* t = Timeline()) t->PrependInterval(DecimalSeconds(seconds));
  return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
  if (TimelineTween* t = Timeline()) t->AppendCallback(std::move(callback));
  return *this;
}

TweenSequence& TweenSequence::InsertCallback(float at, std::function<void()> callback) {
  if (TimelineTween* t = Timeline()) t->InsertCallback(DecimalSeconds(at), std::move(callback));
  return *this;
}

}  // namespace engine::tween
