/*
 * Runs a per-frame fade from three fields: `start` turns Update on, `revealing` picks the
 * direction and `alpha` is the cover so far. After Begin, Update raises alpha to 1 and restarts
 * the scene; the scene-change listener then sets `revealing`, and the next Update clears the
 * overlay and stops.
 */
#include "game/ui/framework/UIFader.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"

namespace game {
namespace {
struct Slot {
  engine::Ref<UIFader> instance;
};
Slot& slot() { return engine::Context::Current().Require<Slot>(); }
}  // namespace

UIFader* UIFader::Instance() { return slot().instance.get(); }

void UIFader::Awake() {
  if (slot().instance && slot().instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  slot().instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void UIFader::OnDestroy() {
  // A duplicate destroyed by Awake must not empty the slot of the registered fader.
  if (slot().instance.get() == this) slot().instance.Reset();
}

void UIFader::OnEnable() {
  ListenWhileEnabled(engine::SceneManager::activeSceneChanged(), [this](engine::Scene&, engine::Scene&) {
    if (start) revealing = true;
  });
}

void UIFader::Begin() {
  alpha = 0;
  revealing = false;
  start = true;
}

void UIFader::FadeIn() {
  alpha = 1;
  revealing = true;
  start = true;
}

void UIFader::SetImageColor(const engine::Color& color) {
  if (img) img->color = color;
}

void UIFader::Update() {
  if (!start) return;
  // Lerp only closes in on its target, so aiming at 1.1 lets alpha actually pass 1. Unscaled time
  // keeps the fade moving while the game is paused.
  if (!revealing) alpha = engine::Mathf::Lerp(alpha, 1.1f, engine::Mathf::Clamp01(fadeDamp * engine::Time::unscaledDeltaTime()));
  else alpha = 0;
  if (img) img->color = fadeColor.WithAlpha(engine::Mathf::Clamp01(alpha));
  if (alpha >= 1 && !revealing) GameManager::RestartScene();
  else if (alpha <= 0 && revealing) start = false;
}

}  // namespace game
