/*
 * Builds the fade as a 0-to-1 progress that blends the group's alpha between two ends fixed at
 * build time.
 */
#include "game/ui/framework/UIFadeAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

engine::tween::Tween UIFadeAnim::CreateAnimation() {
  engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
  if (!group) return {};
  // Without the flag, a rebuild in mid-fade would take a passing alpha, say 0.4, as the final one.
  if (useCurrentlySetAsFinal && !stored_) {
    finalAlpha = group->alpha;
    stored_ = true;
  }
  engine::Ref<engine::CanvasGroup> g = group;
  const float from = startingAlpha, to = finalAlpha;
  tween = Progress(
      group,
      [g, from, to](float t) {
        if (g) g->alpha = from + (to - from) * t;
      },
      instantSet);
  AddCallbacks();
  return tween;
}

}  // namespace game
