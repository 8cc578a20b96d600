/*
 * Runs an endless back-and-forth colour tween on an image and relies on the tween's kill callback
 * to restore the colour.
 */
#include "game/ui/framework/UIBlinker.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

namespace game {

engine::Image* UIBlinker::Cached() {
  if (!image) {
    image = GetComponent<engine::Image>();
    // Taken once, when the image is first found and before a blink has changed it. An image
    // assigned beforehand uses normalColor as it was set.
    if (image) normalColor = image->color;
  }
  return image.get();
}

void UIBlinker::Blink() {
  engine::Image* img = Cached();
  if (!img) return;
  // Killing an earlier blink runs its OnKill, so the colour is restored before the new tween
  // starts.
  engine::tween::Kill(img);
  engine::Ref<engine::Image> target = img;
  const engine::Color restore = normalColor;
  engine::tween::ColorTo(*img, to, time)
      .From(initial)
      .SetEase(easing)
      .SetLoops(-1, engine::tween::LoopType::Yoyo)
      .OnKill([target, restore] {
        if (target) target->color = restore;
      });
}

void UIBlinker::Stop() {
  if (engine::Image* img = Cached()) engine::tween::Kill(img);
}

bool UIBlinker::IsActive() {
  engine::Image* img = Cached();
  return img && engine::tween::IsTweening(img);
}

}  // namespace game
