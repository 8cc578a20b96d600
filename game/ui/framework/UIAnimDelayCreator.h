#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Adds a delay of its own to the animation on the same object.
class UIAnimDelayCreator : public engine::Behaviour {
 public:
  virtual float GetDelay() const { return 0; }
};

}  // namespace game
