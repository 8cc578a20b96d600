#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

// The crane's hit points: one segment per point, the spent ones shrunk away.
class HealthBar : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> fill;  // scaled along x with the fraction left
  int segments = 0;
  float fraction = 1;

  void SetupBar(int maxHealth);
  void UpdateHealthBar(float value);
};

}  // namespace game
