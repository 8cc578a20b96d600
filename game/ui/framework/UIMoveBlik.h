#pragma once
#include "engine/core/Math.h"
#include "game/ui/framework/UIElement.h"

namespace game {

// A two-step slide repeated for ever: in to `moveTo`, a pause, then on to `moveTo2`.
class UIMoveBlik : public UIElement {
 public:
  engine::Vector2 moveTo{0, 0};
  engine::Vector2 moveTo2{0, 0};
  float time2 = 0.25f;
  engine::Vector2 moveFrom{0, 0};
  float delayBetween = 1;

  engine::tween::Tween CreateAnimation() override;
};

}  // namespace game
