#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine::tween {

enum class LoopType {
  Restart,      // each loop starts over
  Yoyo,         // every other loop plays backwards
  Incremental,  // each loop goes on from where the last one ended
};

// How a move along the timeline reports. Update fires every callback on the way;
// Jump (completing, rewinding) skips them, except the tween's own completion.
enum class GotoMode { Update, Jump };

struct TweenCallbacks {
  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onStepComplete;
  std::function<void()> onComplete;
  std::function<void()> onKill;
};

class TimelineTween;

// One animation's timeline: delay, loops, ease, callbacks, and its place in a
// sequence. Subclasses say what a point of the timeline looks like (a value written
// through a setter, or the nested animations of a sequence). Owned by TweenManager.
class TweenCore {
 public:
  TweenCore(double duration, Ease ease);
  virtual ~TweenCore();
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // Settings. Delay, loops and relative take effect only before the tween starts.
  void SetEase(Ease ease, float overshoot, float period);
  void SetEaseCurve(EaseCurve curve);
  void SetDelay(double seconds);
  void SetLoops(int loops, LoopType type);  // -1: forever
  void SetRelative(bool relative);
  void SetTimeScale(float scale) { timeScale_ = scale; }
  void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }
  void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
  // The object the tween animates: it ends with that object and answers Kill(target).
  void SetTarget(const Object* target);
  TweenCallbacks& callbacks();
  const TweenCallbacks* callbacksIfAny() const { return callbacks_.get(); }

  double duration() const { return duration_; }
  double FullDuration() const;  // every loop; infinite when looping forever
  double elapsed() const { return position_; }
  int loops() const { return loops_; }
  bool unscaled() const { return unscaled_; }
  bool autoKill() const { return autoKill_; }
  bool started() const { return started_; }
  bool complete() const { return complete_; }
  bool killed() const { return killed_; }
  bool nested() const { return parent_ != nullptr; }
  bool hasTarget() const { return hasTarget_; }
  // True for the live object at `target` (the pointer itself is never read).
  bool TargetIs(const Object* target) const { return hasTarget_ && targetAddress_ == target && TargetAlive(); }
  bool TargetAlive() const { return !hasTarget_ || ObjectTable::IsAlive(target_); }
  // Before writing: the manager has checked a top-level tween's target this frame.
  bool MayWrite() const { return !parent_ || TargetAlive(); }
  uint32_t slot() const { return slot_; }

  // A top-level tween's frame: true when it has finished and should be killed.
  bool Advance(double delta);
  // Moves to `position` on the whole timeline (delay excluded), starting it first.
  void Goto(double position, bool forward, int increment, GotoMode mode);
  // To the end at once; no effect on a tween that loops forever or sits in a sequence.
  void Complete(bool withCallbacks);

  // Bookkeeping used by the manager and by sequences.
  void MarkKilled() { killed_ = true; }
  void SetSlot(uint32_t slot) { slot_ = slot; }
  // Becomes part of `parent`: its delay turns into a later start, which is returned.
  double AdoptInto(TimelineTween& parent);
  void Fire(std::function<void()> TweenCallbacks::*which) const;
  // Runs a callback; an exception is logged and goes no further.
  static void Invoke(const std::function<void()>& callback);

 protected:
  // Captures start values when the timeline first reaches the tween.
  virtual void Startup() = 0;
  // Shows the timeline at `progress` (0..1, already mirrored for backward loops) of
  // loop `cycle`; `increment` counts the loops that incremental looping adds on.
  virtual void Evaluate(double progress, int cycle, int increment, GotoMode mode) = 0;

  double Eased(double progress) const;
  bool relative() const { return relative_; }
  LoopType loopType() const { return loopType_; }
  void SetDuration(double duration) { duration_ = duration; }

 private:
  int CompletedLoops(double position) const;
  double SnapToLoop(double position) const;
  void Locate(double position, bool atEnd, int& cycle, double& progress) const;

  double duration_ = 0;
  double delay_ = 0;
  double delayElapsed_ = 0;
  double position_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_;
  float overshoot_ = kDefaultOvershoot;
  float period_ = kDefaultPeriod;
  float timeScale_ = 1;
  std::unique_ptr<EaseCurve> curve_;
  std::unique_ptr<TweenCallbacks> callbacks_;
  TimelineTween* parent_ = nullptr;
  ObjectHandle target_;
  const Object* targetAddress_ = nullptr;
  uint32_t slot_ = 0;
  bool hasTarget_ = false;
  bool unscaled_ = false;
  bool autoKill_ = true;
  bool relative_ = false;
  bool started_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool moving_ = false;  // inside Goto: a callback's Complete must not re-enter
};

}  // namespace engine::tween
