/*
 * Runs one animation's clock and turns it into points for a subclass to show. Advance spends frame
 * time on the delay first, then hands the new position to Goto, which calls Startup once, has
 * Locate split the position into loop and progress, passes these to Evaluate and fires the
 * callbacks. Complete takes the same path in one move to the end. Once started_ or parent_ is set,
 * delay and loops are locked.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/sequence/Seconds.h"

namespace engine::tween {

TweenCore::TweenCore(double duration, Ease ease) : duration_(std::max(0.0, duration)), ease_(ease) {}
TweenCore::~TweenCore() = default;

void TweenCore::SetEase(Ease ease, float overshoot, float period) {
  ease_ = ease;
  overshoot_ = overshoot;
  period_ = period;
  // Eased prefers curve_ whenever it is set, so a curve left here would hide the ease just chosen.
  curve_.reset();
}

void TweenCore::SetEaseCurve(EaseCurve curve) {
  curve_ = curve ? std::make_unique<EaseCurve>(std::move(curve)) : nullptr;
}

void TweenCore::SetDelay(double seconds) {
  if (!started_ && !parent_) delay_ = std::max(0.0, seconds);
}

void TweenCore::SetLoops(int loops, LoopType type) {
  if (started_ || parent_) return;
  // Zero becomes one loop; a negative count becomes -1, which FullDuration reads as endless.
  loops_ = loops < 0 ? -1 : std::max(1, loops);
  loopType_ = type;
}

void TweenCore::SetRelative(bool relative) {
  if (!started_) relative_ = relative;
}

// The handle tells whether the object lives, while the address is only compared. TargetIs needs
// both, so a new object at a reused address doesn't match.
void TweenCore::SetTarget(const Object* target) {
  ENGINE_ASSERT(!target || ObjectTable::IsAlive(target->handle()),
                "a tween was bound to a destroyed object: test the object (hold it as a Ref) before tweening it");
  hasTarget_ = target != nullptr;
  target_ = target ? target->handle() : ObjectHandle{};
  targetAddress_ = target;
}

TweenCallbacks& TweenCore::callbacks() {
  if (!callbacks_) callbacks_ = std::make_unique<TweenCallbacks>();
  return *callbacks_;
}

double TweenCore::FullDuration() const {
  if (duration_ <= 0) return 0;
  return loops_ < 0 ? std::numeric_limits<double>::infinity() : duration_ * loops_;
}

// Linear keeps double precision, so a sequence's inner times stay exact.
double TweenCore::Eased(double progress) const {
  if (!curve_ && ease_ == Ease::Linear) return progress;
  const float t = static_cast<float>(progress);
  return curve_ ? (*curve_)(t) : tween::Evaluate(ease_, t, overshoot_, period_);
}

void TweenCore::Fire(std::function<void()> TweenCallbacks::*which) const {
  if (callbacks_) Invoke((*callbacks_).*which);
}

// An exception escaping a callback inside Goto would leave moving_ set, and later calls to Goto
// would return at once.
void TweenCore::Invoke(const std::function<void()>& callback) {
  if (!callback) return;
  try {
    callback();
  } catch (const std::exception& e) {
    Log::Exception(e);
  } catch (...) {
    Log::Write(LogKind::Exception, "unknown exception in a tween callback");
  }
}

// ---- the timeline ----------------------------------------------------------

bool TweenCore::Advance(double delta) {
  if (killed_ || complete_) return false;
  // The scale applies to the delay too: at scale 2, a delay of 1 second passes in half a second.
  delta *= timeScale_;
  if (delayElapsed_ < delay_) {
    delayElapsed_ += delta;
    if (delayElapsed_ + kDueTolerance < delay_) return false;
    // Time beyond the delay carries over: with a delay of 0.5 and two steps of 0.3, the first move
    // is 0.1.
    delta = std::max(0.0, delayElapsed_ - delay_);
    delayElapsed_ = delay_;
  } else if (delta <= 0 && (started_ || FullDuration() > 0)) {
    return false;  // a frozen clock moves nothing (an instant tween still lands)
  }
  Goto(SnapToLoop(position_ + delta), true, 0, GotoMode::Update);
  return complete_ && autoKill_;
}

// Frame times are sums: a loop's end reached within rounding counts as reached.
double TweenCore::SnapToLoop(double position) const {
  if (duration_ <= 0) return position;
  const double loops = std::round(position / duration_);
  return std::abs(position - loops * duration_) < kDueTolerance ? loops * duration_ : position;
}

int TweenCore::CompletedLoops(double position) const {
  if (duration_ <= 0) return complete_ ? 1 : 0;
  const double loops = std::floor(position / duration_);
  return static_cast<int>(loops_ < 0 ? loops : std::min<double>(loops, loops_));
}

void TweenCore::Locate(double position, bool atEnd, int& cycle, double& progress) const {
  if (duration_ <= 0) {
    cycle = 0;
    progress = atEnd ? 1 : 0;
  } else if (atEnd) {
    // The end belongs to the last loop: with 3 loops of 2 seconds, position 6 gives cycle 2 at
    // progress 1, where the division below would give cycle 3 at 0.
    cycle = loops_ - 1;
    progress = 1;
  } else {
    cycle = static_cast<int>(std::floor(position / duration_));
    progress = (position - cycle * duration_) / duration_;
  }
  if (loopType_ == LoopType::Yoyo && cycle % 2 == 1) progress = 1 - progress;
}

void TweenCore::Goto(double position, bool forward, int increment, GotoMode mode) {
  if (moving_) return;
  moving_ = true;
  const double full = FullDuration();
  position = std::clamp(position, 0.0, full);
  if (!started_) {
    started_ = true;
    Startup();
    if (mode == GotoMode::Update) Fire(&TweenCallbacks::onStart);
  }
  const double from = position_;
  position_ = position;
  // A tween of zero length is at its end only when moved forward; moved backward, it shows
  // progress 0.
  const bool atEnd = position >= full && (forward || full > 0);
  int cycle;
  double progress;
  Locate(position, atEnd, cycle, progress);
  const int loopIncrement = loopType_ == LoopType::Incremental ? cycle : 0;
  Evaluate(progress, cycle, increment + loopIncrement, mode);

  const bool wasComplete = complete_;
  if (mode == GotoMode::Update && callbacks_) {
    Fire(&TweenCallbacks::onUpdate);
    if (callbacks_->onStepComplete) {
      const int before = CompletedLoops(from);
      // For a zero length CompletedLoops reads complete_, so it must change between the two
      // counts: 0 before and 1 after fire one step.
      complete_ = atEnd;
      for (int i = before, after = CompletedLoops(position); i < after; ++i) Fire(&TweenCallbacks::onStepComplete);
    }
  }
  complete_ = atEnd;
  // Fires only on the change to complete, in Jump mode as well.
  if (complete_ && !wasComplete) Fire(&TweenCallbacks::onComplete);
  moving_ = false;
}

void TweenCore::Complete(bool withCallbacks) {
  if (killed_ || complete_ || loops_ < 0 || parent_) return;
  delayElapsed_ = delay_;
  Goto(FullDuration(), true, 0, withCallbacks ? GotoMode::Update : GotoMode::Jump);
}

double TweenCore::AdoptInto(TimelineTween& parent) {
  parent_ = &parent;
  const double offset = delay_;
  // The delay is handed to the caller as an offset, so keeping it here would count it twice.
  delay_ = delayElapsed_ = 0;
  if (loops_ < 0) {
    Log::Warning("A tween in a sequence can't loop forever; it plays once");
    loops_ = 1;
  }
  autoKill_ = false;
  return offset;
}

}  // namespace engine::tween
