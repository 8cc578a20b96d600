#pragma once
#include "game/ui/framework/UIAnimDelayCreator.h"

namespace game {

// Staggers siblings: each waits `delayPerSibling` per sibling before it.
class UISiblingDelay : public UIAnimDelayCreator {
 public:
  bool onlyActiveSiblings = false;
  float delayPerSibling = 0.1f;

  float GetDelay() const override;
};

}  // namespace game
