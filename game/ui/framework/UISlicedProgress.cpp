/*
 * Sizes a bar to a clamped share of its parent's width and to the parent's full height. The
 * rectangles are looked up on first need, and a tween runs through the same SetFill as a direct
 * call, starting from the stored fill.
 */
#include "game/ui/framework/UISlicedProgress.h"

#include "engine/core/Mathf.h"
#include "engine/core/WeakBind.h"
#include "engine/tween/Tweens.h"

namespace game {

void UISlicedProgress::TakeRects() {
  fillRect = dynamic_cast<engine::RectTransform*>(transform());
  parentRect = fillRect ? dynamic_cast<engine::RectTransform*>(fillRect->parent()) : nullptr;
}

void UISlicedProgress::SetFill(float value) {
  if (!fillRect || !parentRect) TakeRects();
  // Stored before the clamp and the rectangle check: 1.3 draws a full bar but GetFill returns 1.3,
  // and a value given while there is no rectangle is still remembered.
  fill = value;
  if (!fillRect || !parentRect) return;
  const engine::Rect& parent = parentRect->rect();
  fillRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                      parent.width * engine::Mathf::Clamp01(value));
  fillRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, parent.height);
}

engine::tween::TweenOf<float> UISlicedProgress::TweenFill(float to, float duration) {
  // A bar tweened before its first fill still binds the tween to its rectangle,
  // where KillFill looks for it.
  if (!fillRect) TakeRects();
  return engine::tween::To<float>(fillRect ? static_cast<const engine::Object*>(fillRect.get()) : this,
                                  engine::WeakBind(this, [](UISlicedProgress& s) { return s.fill; }),
                                  engine::WeakBind(this, &UISlicedProgress::SetFill), to, duration);
}

void UISlicedProgress::KillFill() {
  if (fillRect) engine::tween::Kill(fillRect.get(), false);
}

}  // namespace game
