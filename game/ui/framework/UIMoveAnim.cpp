/*
 * Builds a looped sequence of a wait and one slide; without a RectTransform it returns an empty
 * tween.
 */
#include "game/ui/framework/UIMoveAnim.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"

namespace game {

engine::tween::Tween UIMoveAnim::CreateAnimation() {
  engine::RectTransform* rect = dynamic_cast<engine::RectTransform*>(transform());
  if (!rect) return {};
  // Must be read before the jump to moveFrom on the next line, or both ends would be the same
  // point.
  if (moveToInitial) moveTo = rect->anchoredPosition();
  rect->SetAnchoredPosition(moveFrom);
  engine::tween::TweenSequence sequence = engine::tween::NewSequence();
  sequence.AppendInterval(initialDelay)
      .Append(engine::tween::AnchorPos(*rect, moveTo, time).SetEase(easing))
      .SetLoops(loopCount, loopType);
  tween = sequence;
  AddCallbacks();
  return tween;
}

}  // namespace game
