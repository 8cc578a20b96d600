/*
 * Builds a fade-in with a timed callback that makes the group interactable again.
 */
#include "game/ui/framework/UINoThanksFade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

engine::tween::Tween UINoThanksFade::CreateAnimation() {
  engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
  if (!group) return {};
  group->interactable = false;
  // Read before the next line overwrites the alpha with the starting one.
  if (useCurrentlySetAsFinal) finalAlpha = group->alpha;
  group->alpha = startingAlpha;
  engine::Ref<engine::CanvasGroup> g = group;
  engine::tween::TweenSequence sequence = engine::tween::NewSequence();
  // The callback time counts from the start of the sequence, not from the end of the fade: by
  // default the fade ends at 0.25 seconds and clicks work from 1.
  sequence.Append(engine::tween::Fade(*group, finalAlpha, time)).InsertCallback(activateRaycastTime, [g] {
    if (g) g->interactable = true;
  });
  tween = sequence;
  AddCallbacks();
  return tween;
}

}  // namespace game
