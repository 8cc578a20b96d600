/*
 * Places the rectangle at its start and builds the move to its end, unless a continous tween is
 * still active.
 */
#include "game/ui/framework/UIUpDownAnim.h"

#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"

namespace game {

engine::tween::Tween UIUpDownAnim::CreateAnimation() {
  if (tween.IsActive() && continous) return tween;
  engine::RectTransform* rect = dynamic_cast<engine::RectTransform*>(transform());
  if (!rect) return {};
  // When relative, offsets add up: position (0, 10), moveFrom (0, -5) and moveTo (0, 20) run from
  // (0, 5) to (0, 25).
  const engine::Vector2 start = relative ? moveFrom + rect->anchoredPosition() : moveFrom;
  rect->SetAnchoredPosition(start);
  auto move = engine::tween::AnchorPos(*rect, relative ? start + moveTo : moveTo, time);
  if (loop) move.SetLoops(-1, engine::tween::LoopType::Yoyo);
  return move;
}

}  // namespace game
