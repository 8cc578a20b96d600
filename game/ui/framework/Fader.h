#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

// The screen fader: one canvas group covering the screen, for the whole run (a
// second one removes itself). Fades run on game time.
class Fader : public engine::Behaviour {
 public:
  static Fader* Instance();

  engine::Ref<engine::CanvasGroup> group;

  void Awake() override;
  void OnDestroy() override;

  // Tweens the cover from `from` (at once) to `to` over `duration` after `delay`.
  void FadeTo(float from, float to, std::function<void()> done, float delay, float duration,
              engine::tween::Ease ease);
  // Covers the screen at once and reveals it over `duration` after 0.25 s.
  static void FadeIn(float duration, std::function<void()> done = {});
  // The cover at once; the flag has no effect.
  static void SetAlpha(float alpha, bool flag = false);

  float alpha() const { return group ? group->alpha : 0.0f; }
};

}  // namespace game
