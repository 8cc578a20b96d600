#pragma once
#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"
#include "game/ui/framework/UIElement.h"

namespace game {

// Moves the anchored position from `moveFrom` to `moveTo` after `initialDelay`, looped.
class UIMoveAnim : public UIElement {
 public:
  engine::Vector2 moveTo{0, 0};
  engine::Vector2 moveFrom{0, 0};
  bool moveToInitial = false;
  engine::tween::LoopType loopType = engine::tween::LoopType::Yoyo;
  int loopCount = 1;
  float initialDelay = 0;

  engine::tween::Tween CreateAnimation() override;
};

}  // namespace game
