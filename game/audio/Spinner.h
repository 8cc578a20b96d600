#pragma once
#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"

namespace game {

// Spins its object about its local forward axis for as long as it is enabled.
class Spinner : public engine::Behaviour {
 public:
  float rotateSpeed = 30;  // degrees per period
  float time = 1;          // the period, seconds
  engine::tween::Tween tween;

  void OnEnable() override;
  void OnDisable() override;
  void AdjustSpeed(float factor);
};

}  // namespace game
