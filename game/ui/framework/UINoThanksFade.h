#pragma once
#include "game/ui/framework/UIElement.h"

namespace game {

// Fades a "no thanks" button in and keeps it unclickable for `activateRaycastTime`
// seconds, so a hurried tap does not dismiss the offer.
class UINoThanksFade : public UIElement {
 public:
  float startingAlpha = 0;
  float finalAlpha = 1;
  bool useCurrentlySetAsFinal = false;
  float activateRaycastTime = 1;

  engine::tween::Tween CreateAnimation() override;
};

}  // namespace game
