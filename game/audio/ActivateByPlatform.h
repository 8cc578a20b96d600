#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Shows its object only on Android (`android` on) or only elsewhere (off).
class ActivateByPlatform : public engine::Behaviour {
 public:
  bool android = false;

  void Start() override;
};

}  // namespace game
