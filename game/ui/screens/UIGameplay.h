#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// The in-level HUD.
class UIGameplay : public engine::Behaviour {
 public:
  void Init();
  bool initialized() const { return initialized_; }

 private:
  bool initialized_ = false;
};

}  // namespace game
