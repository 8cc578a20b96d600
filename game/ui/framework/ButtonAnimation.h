#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// The base of button animations.
class ButtonAnimation : public engine::Behaviour {
 public:
  virtual void Play() = 0;
};

}  // namespace game
