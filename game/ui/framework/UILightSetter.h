#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace game {

// Turns the UI light to this screen's angle when the screen opens.
class UILightSetter : public engine::Behaviour {
 public:
  engine::Vector3 lightRotationEulers{0, 0, 0};

  void OnEnable() override;
};

}  // namespace game
