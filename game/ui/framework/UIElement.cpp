/*
 * Runs the shared life of a widget animation: OnEnable calls Setup and Play, Play takes a tween
 * from the subclass's CreateAnimation and configures it, and OnDisable kills it. AddCallbacks
 * works on the `tween` field, so a subclass must assign that field before calling it.
 */
#include "game/ui/framework/UIElement.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "game/ui/framework/UIAnimDelayCreator.h"

namespace game {

void UIElement::OnEnable() {
  if (!autoplay) return;
  Setup();
  // False because Setup has just run.
  Play(false);
}

void UIElement::OnDisable() {
  if (!killOnDisable) return;
  tween.Kill(false);
  tween = {};
}

void UIElement::Play(bool setup) {
  if (setup) Setup();
  engine::tween::Tween t = CreateAnimation();
  SetEasing(t);
  t.SetDelay(GetTotalDelay());
  t.SetAutoKill(autokill);
  tween = t;
}

engine::tween::Tween UIElement::SetEasing(engine::tween::Tween t) {
  t.SetEase(easing == engine::tween::Ease::Unset ? engine::tween::kDefaultEase : easing);
  t.SetUpdate(timescaleIndependant);
  return t;
}

float UIElement::GetTotalDelay() const {
  float total = delay;
  if (UIAnimDelayCreator* creator = GetComponent<UIAnimDelayCreator>()) total += creator->GetDelay();
  return total;
}

void UIElement::AddCallbacks() {
  if (!tween.IsActive()) return;
  engine::Ref<UIElement> self = this;
  tween.OnStart([self] {
    if (self) self->OnStart.Invoke();
  });
  // OnComplete replaces the handler, so the earlier one is kept and run first.
  auto before = tween.GetOnComplete();
  tween.OnComplete([self, before] {
    if (before) before();
    if (self) self->OnComplete.Invoke();
  });
  tween.SetTarget(this);
}

engine::tween::Tween UIElement::Progress(const engine::Object* target, std::function<void(float)> apply,
                                         bool setNow) const {
  if (setNow) apply(0);
  // Shared by the getter and setter, which outlive this call.
  auto progress = std::make_shared<float>(0.0f);
  return engine::tween::To<float>(
      target, [progress] { return *progress; },
      [progress, apply](const float& v) {
        *progress = v;
        apply(v);
      },
      1.0f, time);
}

}  // namespace game
