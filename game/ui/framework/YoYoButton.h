#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "game/ui/framework/ButtonAnimation.h"

namespace game {

// A call-to-action pulse: the scale swings to `amount` and back for ever, on real
// time unless told otherwise.
class YoYoButton : public ButtonAnimation {
 public:
  float amount = 1.05f;
  float time = 0.4f;
  bool relative = false;
  bool playOnEnable = true;
  bool playing = false;
  float delay = 0;
  engine::tween::Ease ease = engine::tween::Ease::InOutSine;
  engine::Vector3 initialScale{1, 1, 1};
  bool timeIndependant = true;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Does not restart a pulse already playing.
  void Play() override;
  void Stop();
  void SetInitialScaleAndPlay(const engine::Vector3& scale);
};

}  // namespace game
