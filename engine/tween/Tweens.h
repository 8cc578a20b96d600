#pragma once
// The tween library's entry points, on the current engine:
//
//   tween::To<float>(getter, setter, 1.0f, 0.25f).SetEase(Ease::OutBack).SetDelay(0.1f);
//   tween::NewSequence().Append(a).Join(b).AppendInterval(0.25f).AppendCallback(done);
//   tween::DelayedCall(1.0f, [] { ... }, /*unscaled=*/true);
//   tween::Kill(transform, /*complete=*/false);
//
// A tween plays from the frame after it is made (the first update of the frame it is
// made in, when made before the tweens update), on scaled time unless SetUpdate(true),
// with the OutQuad ease unless told. A duration of 0 lands on its end value at its first
// update. A tween with a target ends, without callbacks, once that object is destroyed.
#include <functional>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/sequence/Seconds.h"
#include "engine/tween/RotationTween.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/ValueTween.h"

namespace engine::tween {

namespace detail {
void ReportMissingManager();
template <class Core, class Handle, class... Args>
Handle Make(const Object* target, Args&&... args) {
  TweenManager* manager = CurrentManager();
  if (!manager) {
    ReportMissingManager();
    return Handle();
  }
  Core& core = manager->template Create<Core>(std::forward<Args>(args)...);
  core.SetTarget(target);
  return Handle(manager->IdOf(core));
}
}  // namespace detail

// A value through a getter and a setter (float, int, Vector2/3/4, Color, Quaternion).
// Bind it to the object the setter writes (`target`) so it ends with that object.
template <class T>
TweenOf<T> To(const Object* target, std::type_identity_t<std::function<T()>> getter,
              std::type_identity_t<std::function<void(const T&)>> setter, const T& end, float duration) {
  if (!getter || !setter) return {};
  return detail::Make<ValueTween<T>, TweenOf<T>>(target, std::move(getter), std::move(setter), end,
                                                 DecimalSeconds(duration));
}
template <class T>
TweenOf<T> To(std::type_identity_t<std::function<T()>> getter,
              std::type_identity_t<std::function<void(const T&)>> setter, const T& end, float duration) {
  return To<T>(nullptr, std::move(getter), std::move(setter), end, duration);
}

// A plain field of an engine object (a colour, an alpha, a fill): the tween ends with
// the object, so the pointer into it is never used after it has gone.
template <class T>
TweenOf<T> FieldTo(const Object* target, T* field, const T& end, float duration) {
  if (!target || !field) return {};
  return To<T>(target, [field] { return *field; }, [field](const T& v) { *field = v; }, end, duration);
}

// A rotation tweened through Euler angles in degrees; FastBeyond360 keeps whole turns.
TweenOf<Vector3> RotationTo(const Object* target, std::function<Quaternion()> getter,
                            std::function<void(const Quaternion&)> setter, const Vector3& endEuler, float duration,
                            RotateMode mode = RotateMode::Fast);

// An empty sequence (linear over its whole timeline until given an ease).
TweenSequence NewSequence();
// Calls `callback` after `seconds` of game time, or of real time when `unscaled`.
Tween DelayedCall(float seconds, std::function<void()> callback, bool unscaled);

// Kills the tweens bound to `target`; with `complete` each first jumps to its end. The
// pointer only names the object: one already destroyed matches nothing.
int Kill(const Object* target, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(const Object* target);
// Room for this many tweens and sequences without growing.
void SetCapacity(int tweens, int sequences);

}  // namespace engine::tween
