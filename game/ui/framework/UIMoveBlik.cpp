/*
 * Builds an endless sequence of two slides with a rest between them.
 */
#include "game/ui/framework/UIMoveBlik.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"

namespace game {

engine::tween::Tween UIMoveBlik::CreateAnimation() {
  engine::RectTransform* rect = dynamic_cast<engine::RectTransform*>(transform());
  if (!rect) return {};
  rect->SetAnchoredPosition(moveFrom);
  engine::tween::TweenSequence sequence = engine::tween::NewSequence();
  // The second slide is placed by absolute time: with time 0.25 and delayBetween 1 it starts at
  // 1.25 seconds and, with time2 0.25, ends the round at 1.5.
  sequence.Append(engine::tween::AnchorPos(*rect, moveTo, time).SetEase(engine::tween::Ease::OutBack))
      .Insert(time + delayBetween, engine::tween::AnchorPos(*rect, moveTo2, time2).SetEase(engine::tween::Ease::InBack))
      .SetLoops(-1, engine::tween::LoopType::Restart);
  tween = sequence;
  AddCallbacks();
  return tween;
}

}  // namespace game
