#include "game/ui/framework/Fader.h"

#include "engine/core/Context.h"
#include "engine/core/Mathf.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"

namespace game {
namespace {
struct Slot {
  engine::Ref<Fader> instance;
};
Slot& slot() { return engine::Context::Current().Extension<Slot>(); }
}  // namespace

Fader* Fader::Instance() { return slot().instance.get(); }

void Fader::Awake() {
  if (slot().instance && slot().instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  slot().instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void Fader::OnDestroy() {
  if (slot().instance.get() == this) slot().instance.Reset();
}

void Fader::SetAlpha(float alpha) {
  if (Fader* f = Instance()) {
    f->fading_ = false;
    f->alpha_ = engine::Mathf::Clamp01(alpha);
  }
}

void Fader::FadeIn(float duration, std::function<void()> done) {
  if (Fader* f = Instance()) f->FadeTo(1, 0, std::move(done), 0.25f, duration);
}

void Fader::FadeTo(float from, float to, std::function<void()> done, float delay, float duration) {
  from_ = from;
  to_ = to;
  delay_ = delay;
  duration_ = duration;
  elapsed_ = 0;
  alpha_ = from;
  done_ = std::move(done);
  fading_ = true;
}

void Fader::Update() {
  if (!fading_) return;
  elapsed_ += engine::Time::deltaTime();
  float t = duration_ > 0 ? (elapsed_ - delay_) / duration_ : (elapsed_ >= delay_ ? 1.0f : 0.0f);
  alpha_ = engine::Mathf::Lerp(from_, to_, t);
  if (elapsed_ >= delay_ + duration_) {
    fading_ = false;
    alpha_ = to_;
    if (auto done = std::move(done_)) done();
  }
}

}  // namespace game
