#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// A UI star that fades in and out for ever, each one on its own beat.
class Twinkle : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace game
