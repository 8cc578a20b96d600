#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// The in-level HUD.
class UIGameplay : public engine::Behaviour {
 public:
  void Init();
  // The slingshot is the launcher (remote launcher_setting 1).
  static bool IsSlingshot();
  bool initialized() const { return initialized_; }

 private:
  bool initialized_ = false;
};

}  // namespace game
