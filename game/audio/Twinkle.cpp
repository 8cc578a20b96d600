/*
 * Starts an endless fade on the Graphic beside it, then leaves it to the tween library.
 */
#include "game/audio/Twinkle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Graphic.h"

namespace game {

void Twinkle::Start() {
  auto* image = GetComponent<engine::Graphic>();
  if (!image) return;
  // The dark gap repeats with the loop: a cycle lasts t + 1, so 1.5 to 2.5 seconds.
  const float t = engine::Random::Range(0.5f, 1.5f);
  image->color = engine::Color(1, 1, 1, 0);
  engine::tween::NewSequence()
      .Insert(t, engine::tween::Fade(*image, 1, 0.5f))
      .Append(engine::tween::Fade(*image, 0, 0.5f))
      .SetLoops(-1, engine::tween::LoopType::Restart)
      .SetTarget(image);
}

}  // namespace game
