/*
 * Builds a tween whose progress p sets a uniform local scale of start + (end - start) * p: from 1
 * to 3, p = 0.25 gives 1.5.
 */
#include "game/ui/framework/UIScaleAnim.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

engine::tween::Tween UIScaleAnim::CreateAnimation() {
  engine::Ref<engine::Transform> t = transform();
  const float from = start, to = end;
  tween = Progress(
      transform(),
      [t, from, to](float p) {
        if (t) t->SetLocalScale(engine::Vector3(from + (to - from) * p));
      },
      instantSet);
  AddCallbacks();
  return tween;
}

}  // namespace game
