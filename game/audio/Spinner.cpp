/*
 * Keeps one endless, relative rotation tween running between enable and disable.
 */
#include "game/audio/Spinner.h"

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void Spinner::OnEnable() {
  // The old tween goes before its handle is overwritten, so two never turn the object at once.
  tween.Kill();
  tween = engine::tween::LocalRotate(*transform(), engine::Vector3(0, 0, 1) * rotateSpeed, time,
                                     engine::tween::RotateMode::FastBeyond360)
              .SetRelative()
              .SetEase(engine::tween::Ease::Linear)
              .SetLoops(-1, engine::tween::LoopType::Incremental);
}

void Spinner::OnDisable() { tween.Kill(); }

// With the default 30 degrees per second, a factor of 2 gives 60.
void Spinner::AdjustSpeed(float factor) { tween.SetTimeScale(factor); }

}  // namespace game
