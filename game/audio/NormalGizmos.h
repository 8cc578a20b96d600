#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Shows an object's place and axes as debug lines: a small sphere and arrows
// along forward (blue), up (green) and right (red).
class NormalGizmos : public engine::Behaviour {
 public:
  void OnDrawGizmos() override;
};

}  // namespace game
