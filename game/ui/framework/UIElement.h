#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class Object;
}

namespace game {

// The base of the widget animations: a kind builds its tween; the element gives it
// its easing, real-time update, delay and auto-kill, and plays itself whenever it is
// enabled unless a UIAnimator composes it.
class UIElement : public engine::Behaviour {
 public:
  bool autokill = true;
  bool autoplay = true;
  bool timescaleIndependant = true;
  bool killOnDisable = true;
  float time = 0.25f;
  float delay = 0;
  engine::tween::Ease easing = engine::tween::Ease::InOutSine;
  engine::UIEvent<> OnStart;
  engine::UIEvent<> OnComplete;
  engine::tween::Tween tween;

  virtual engine::tween::Tween CreateAnimation() { return {}; }
  virtual void Setup() {}

  void OnEnable() override;
  void OnDisable() override;

  // Does not stop an earlier tween of the element.
  void Play(bool setup);
  engine::tween::Tween SetEasing(engine::tween::Tween t);
  float GetTotalDelay() const;

 protected:
  // Raises OnStart/OnComplete from `tween` (after any completion it already has) and
  // binds it to this element.
  void AddCallbacks();
  // A 0-to-1 progress over `time` that `apply` turns into the widget's look; with
  // `setNow` the start is shown at once, else when the tween starts.
  engine::tween::Tween Progress(const engine::Object* target, std::function<void(float)> apply, bool setNow) const;
};

}  // namespace game
