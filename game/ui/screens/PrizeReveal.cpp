/*
 * Appends the shared prize opening to a sequence the caller owns: 0.25 s of preview, then 0.25 s
 * of ribbon. Either part may be null and is then left out.
 */
#include "game/ui/screens/PrizeReveal.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameUtils.h"

namespace game {

namespace tw = engine::tween;

namespace {
constexpr float kStepSeconds = 0.25f;
constexpr float kRibbonRestX = 30;
}  // namespace

void PrizeReveal::Append(tw::TweenSequence& sequence, engine::RectTransform* preview, engine::RectTransform* ribbon) {
  if (preview)
    sequence.Append(tw::Scale(*preview, 1.0f, kStepSeconds).From(engine::Vector3(0)).SetEase(tw::Ease::OutBack));
  if (!ribbon) return;
  // The ribbon is moved away now, while the sequence is being built, not when its step plays. Only
  // x is animated, so its y stays.
  const engine::Vector2 at = ribbon->anchoredPosition();
  // Canvas units, not pixels: the ribbon must start off the canvas at any window size.
  ribbon->SetAnchoredPosition({-1.5f * GameUtils::CanvasWidth(ribbon), at.y});
  sequence.Append(tw::AnchorPosX(*ribbon, kRibbonRestX, kStepSeconds));
  if (auto* group = ribbon->GetComponent<engine::CanvasGroup>()) sequence.Join(tw::Fade(*group, 1, kStepSeconds).From(0));
}

}  // namespace game
