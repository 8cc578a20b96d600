#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// A progress bar whose fill grows from the left.
class UISlicedProgress : public engine::Behaviour {
 public:
  void SetFill(float value);
  float fill() const { return fill_; }

 private:
  float fill_ = 0;
};

}  // namespace game
