#pragma once
#include "engine/tween/TweenSequence.h"

namespace engine {
class RectTransform;
}

namespace game {

// The opening the prize screens share: the preview pops up from nothing, then the
// title ribbon slides in from beyond the canvas's left edge as it fades in.
class PrizeReveal {
 public:
  static void Append(engine::tween::TweenSequence& sequence, engine::RectTransform* preview,
                     engine::RectTransform* ribbon);
};

}  // namespace game
