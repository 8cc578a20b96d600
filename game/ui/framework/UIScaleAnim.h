#pragma once
#include "game/ui/framework/UIElement.h"

namespace game {

// A uniform scale from `start` to `end`.
class UIScaleAnim : public UIElement {
 public:
  float start = 0;
  float end = 1;
  bool instantSet = true;

  engine::tween::Tween CreateAnimation() override;
};

}  // namespace game
