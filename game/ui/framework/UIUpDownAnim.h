#pragma once
#include "engine/core/Math.h"
#include "game/ui/framework/UIElement.h"

namespace game {

// A bob between two positions; with `continous` a running bob carries on across plays.
class UIUpDownAnim : public UIElement {
 public:
  bool relative = true;
  bool loop = true;
  bool continous = true;
  engine::Vector2 moveTo{0, 0};
  engine::Vector2 moveFrom{0, 0};

  engine::tween::Tween CreateAnimation() override;
};

}  // namespace game
