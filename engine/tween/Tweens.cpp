/*
 * Connects the free functions to the tween manager of the current context, looked up anew on each
 * call. Without a manager, creating a tween logs an error and returns an empty handle, while
 * lookups and kills return null, zero or false.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/tween/TimelineTween.h"

namespace engine::tween {

TweenManager* CurrentManager() {
  Context* context = Context::TryCurrent();
  return context ? context->Find<TweenManager>() : nullptr;
}

TweenCore* Resolve(TweenId id) {
  TweenManager* manager = CurrentManager();
  return manager ? manager->Find(id) : nullptr;
}

void detail::ReportMissingManager() { Log::Error("Tweens are not installed on this engine"); }

TweenOf<Vector3> RotationTo(const Object* target, std::function<Quaternion()> getter,
                            std::function<void(const Quaternion&)> setter, const Vector3& endEuler, float duration,
                            RotateMode mode) {
  // The empty handle's id matches no slot, so chained setters on it do nothing.
  if (!getter || !setter) return {};
  return detail::Make<RotationTween, TweenOf<Vector3>>(target, std::move(getter), std::move(setter), endEuler,
                                                       DecimalSeconds(duration), mode);
}

TweenSequence NewSequence() { return detail::Make<TimelineTween, TweenSequence>(nullptr); }

Tween DelayedCall(float seconds, std::function<void()> callback, bool unscaled) {
  TweenSequence call = NewSequence();
  // The wait is a sequence holding only an interval, and the callback is its completion. A plain
  // Kill before the end therefore drops the call, while Kill with `complete` runs it early.
  call.AppendInterval(seconds).OnComplete(std::move(callback)).SetUpdate(unscaled);
  return call;
}

int Kill(const Object* target, bool complete) {
  TweenManager* manager = CurrentManager();
  return manager && target ? manager->KillTarget(target, complete) : 0;
}

int KillAll(bool complete) {
  TweenManager* manager = CurrentManager();
  return manager ? manager->KillAll(complete) : 0;
}

bool IsTweening(const Object* target) {
  TweenManager* manager = CurrentManager();
  return manager && target && manager->IsTweening(target);
}

void SetCapacity(int tweens, int sequences) {
  // Sequences take slots in the same tables as tweens, hence the sum. A negative sum is raised to
  // 0 first, as the cast would turn -1 into a huge size.
  if (TweenManager* manager = CurrentManager()) manager->Reserve(static_cast<size_t>(std::max(0, tweens + sequences)));
}

}  // namespace engine::tween
