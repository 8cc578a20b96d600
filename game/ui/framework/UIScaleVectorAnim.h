#pragma once
#include "engine/core/Math.h"
#include "game/ui/framework/UIElement.h"

namespace game {

// Scales from `startScale` (set by Setup) to `endScale`; with checkYoyo the pulse on
// the same object waits for the scale to finish.
class UIScaleVectorAnim : public UIElement {
 public:
  engine::Vector3 startScale{0, 0, 0};
  engine::Vector3 endScale{1, 1, 1};
  bool checkYoyo = false;

  engine::tween::Tween CreateAnimation() override;
  void Setup() override;
};

}  // namespace game
