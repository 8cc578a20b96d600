#pragma once
#include "game/ui/framework/UIElement.h"

namespace game {

// Fades the canvas group on its object from `startingAlpha` to `finalAlpha` (or back
// up to the alpha the group had when first built, with useCurrentlySetAsFinal).
class UIFadeAnim : public UIElement {
 public:
  float startingAlpha = 0;
  float finalAlpha = 1;
  bool useCurrentlySetAsFinal = false;
  bool instantSet = true;

  engine::tween::Tween CreateAnimation() override;

 private:
  bool stored_ = false;  // the current alpha is taken once, on the first build
};

}  // namespace game
