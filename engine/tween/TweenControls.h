#pragma once
#include <functional>
#include <utility>

#include "engine/sequence/Seconds.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {

// The current engine's tween manager, or null when tweens are not installed.
TweenManager* CurrentManager();
TweenCore* Resolve(TweenId id);

// What every tween handle offers; each setter returns the handle for chaining. A handle
// to a tween that has gone does nothing and reads as inactive.
template <class Self>
class TweenControls {
 public:
  TweenControls() = default;
  explicit TweenControls(TweenId id) : id_(id) {}

  TweenId id() const { return id_; }
  bool IsActive() const { return Core() != nullptr && !Core()->killed(); }
  bool IsComplete() const { return Core() != nullptr && Core()->complete(); }
  // Seconds played, loops included, delay excluded.
  float Elapsed() const { return Core() ? static_cast<float>(Core()->elapsed()) : 0.0f; }

  Self& SetEase(Ease ease) { return Apply([&](TweenCore& c) { c.SetEase(ease, kDefaultOvershoot, kDefaultPeriod); }); }
  // Back curves: overshoot; flash curves: number of flashes.
  Self& SetEase(Ease ease, float overshoot) {
    return Apply([&](TweenCore& c) { c.SetEase(ease, overshoot, kDefaultPeriod); });
  }
  // Elastic curves: amplitude and period.
  Self& SetEase(Ease ease, float amplitude, float period) {
    return Apply([&](TweenCore& c) { c.SetEase(ease, amplitude, period); });
  }
  Self& SetEase(EaseCurve curve) { return Apply([&](TweenCore& c) { c.SetEaseCurve(std::move(curve)); }); }
  Self& SetDelay(float seconds) { return Apply([&](TweenCore& c) { c.SetDelay(DecimalSeconds(seconds)); }); }
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    return Apply([&](TweenCore& c) { c.SetLoops(loops, type); });
  }
  // The end value is taken as an offset from the start value.
  Self& SetRelative(bool relative = true) { return Apply([&](TweenCore& c) { c.SetRelative(relative); }); }
  Self& SetTimeScale(float scale) { return Apply([&](TweenCore& c) { c.SetTimeScale(scale); }); }
  // Unscaled: runs on real time, also while the game's time scale is 0.
  Self& SetUpdate(bool unscaled) { return Apply([&](TweenCore& c) { c.SetUnscaled(unscaled); }); }
  // Off: a finished tween stays (complete) until it is killed.
  Self& SetAutoKill(bool autoKill) { return Apply([&](TweenCore& c) { c.SetAutoKill(autoKill); }); }
  Self& SetTarget(const Object* target) { return Apply([&](TweenCore& c) { c.SetTarget(target); }); }

  Self& OnStart(std::function<void()> f) { return Callback(&TweenCallbacks::onStart, std::move(f)); }
  Self& OnUpdate(std::function<void()> f) { return Callback(&TweenCallbacks::onUpdate, std::move(f)); }
  Self& OnStepComplete(std::function<void()> f) { return Callback(&TweenCallbacks::onStepComplete, std::move(f)); }
  Self& OnComplete(std::function<void()> f) { return Callback(&TweenCallbacks::onComplete, std::move(f)); }
  Self& OnKill(std::function<void()> f) { return Callback(&TweenCallbacks::onKill, std::move(f)); }
  // The completion callback set so far (empty when none), for chaining a new one after it.
  std::function<void()> GetOnComplete() const {
    const TweenCore* c = Core();
    return c && c->callbacksIfAny() ? c->callbacksIfAny()->onComplete : std::function<void()>{};
  }

  // Ends the tween; with `complete` it first jumps to its end (see Complete).
  void Kill(bool complete = false) const {
    if (TweenCore* c = Core(); c && CurrentManager()) CurrentManager()->Kill(*c, complete);
  }
  // Jumps to the end and runs OnComplete; a sequence's own callbacks on the way run only
  // `withCallbacks`. No effect on a tween that loops forever.
  void Complete(bool withCallbacks = false) const {
    if (TweenCore* c = Core(); c && CurrentManager()) CurrentManager()->Complete(*c, withCallbacks);
  }

 protected:
  TweenCore* Core() const { return Resolve(id_); }

  template <class F>
  Self& Apply(F&& f) {
    if (TweenCore* c = Core()) f(*c);
    return static_cast<Self&>(*this);
  }
  Self& Callback(std::function<void()> TweenCallbacks::*which, std::function<void()> f) {
    return Apply([&](TweenCore& c) { c.callbacks().*which = std::move(f); });
  }

  TweenId id_;
};

}  // namespace engine::tween
