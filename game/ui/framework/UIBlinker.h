#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"

namespace game {

// An image blinking between two colours until stopped; stopping gives back its colour.
class UIBlinker : public engine::Behaviour {
 public:
  engine::Color initial = engine::Color::White();
  engine::Color to{1, 0, 0, 1};
  float time = 0.5f;
  engine::tween::Ease easing = engine::tween::Ease::InOutSine;
  engine::Ref<engine::Image> image;
  engine::Color normalColor = engine::Color::White();

  void Blink();
  void Stop();
  bool IsActive();

 private:
  engine::Image* Cached();
};

}  // namespace game
