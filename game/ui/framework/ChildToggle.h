#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Shows one child at a time, moving on every `delay` seconds of real time. Siblings
// start on different children with everyOtherOffset. With no children it does nothing.
class ChildToggle : public engine::Behaviour {
 public:
  float delay = 0.5f;
  bool everyOtherOffset = true;
  float timer = 0;
  int index = 0;

  void Start() override;
  void Update() override;
  void ShowOnly(int i);
};

}  // namespace game
