/*
 * Runs an endless scale swing between enable and disable, with initialScale as the resting size.
 * The playing flag turns a repeated Play into a no-op, and Stop clears it so that a later Play can
 * start again.
 */
#include "game/ui/framework/YoYoButton.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

void YoYoButton::Awake() {
  if (ease == engine::tween::Ease::Unset) ease = engine::tween::kDefaultEase;
  initialScale = transform()->localScale();
}

void YoYoButton::OnEnable() {
  initialScale = transform()->localScale();
  if (playOnEnable) Play();
}

void YoYoButton::OnDisable() { Stop(); }

void YoYoButton::Play() {
  if (playing || !gameObject()->activeInHierarchy()) return;
  Stop();
  playing = true;
  engine::tween::Scale(*transform(), amount, time)
      .SetLoops(-1, engine::tween::LoopType::Yoyo)
      .SetRelative(relative)
      .SetDelay(delay)
      .SetEase(ease)
      .SetUpdate(timeIndependant);
}

void YoYoButton::Stop() {
  playing = false;
  engine::tween::Kill(transform(), true);
  // Comes after the kill, so the last scale written is the resting one and not a point of the
  // swing.
  transform()->SetLocalScale(initialScale);
}

void YoYoButton::SetInitialScaleAndPlay(const engine::Vector3& scale) {
  initialScale = scale;
  Play();
}

}  // namespace game
