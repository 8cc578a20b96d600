/*
 * Registers one fader per engine context and tweens the alpha of its canvas group. The static
 * calls go through that registered instance and do nothing while there is none.
 */
#include "game/ui/framework/Fader.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

namespace game {
namespace {
struct Slot {
  engine::Ref<Fader> instance;
};
Slot& slot() { return engine::Context::Current().Require<Slot>(); }
}  // namespace

Fader* Fader::Instance() { return slot().instance.get(); }

void Fader::Awake() {
  if (slot().instance && slot().instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  slot().instance = this;
  engine::DontDestroyOnLoad(gameObject());
  if (!group) group = GetComponentInChildren<engine::CanvasGroup>(true);
}

void Fader::OnDestroy() {
  // A duplicate removed by Awake also gets here, and it must not clear the slot of the fader that
  // stays.
  if (slot().instance.get() == this) slot().instance.Reset();
}

void Fader::FadeTo(float from, float to, std::function<void()> done, float delay, float duration,
                   engine::tween::Ease ease) {
  engine::CanvasGroup* g = group.get();
  // Without a group nothing is tweened and `done` is not called.
  if (!g) return;
  // The running fade is killed first, so that two tweens do not drive the same alpha.
  engine::tween::Kill(g, false);
  engine::tween::Fade(*g, to, duration).From(from).SetDelay(delay).SetEase(ease).OnComplete([done] {
    if (done) done();
  });
}

void Fader::FadeIn(float duration, std::function<void()> done) {
  if (Fader* f = Instance()) f->FadeTo(1, 0, std::move(done), 0.25f, duration, engine::tween::Ease::Linear);
}

void Fader::SetAlpha(float alpha, bool) {
  if (Fader* f = Instance(); f && f->group) f->group->alpha = alpha;
}

}  // namespace game
