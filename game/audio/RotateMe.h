#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace game {

// Turns its object (or a pivot set above it) from one set of angles to another,
// once or for ever.
class RotateMe : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> fakePivot;
  engine::tween::Ease easing = engine::tween::Ease::Linear;
  bool loop = true;
  engine::tween::LoopType loopType = engine::tween::LoopType::Incremental;
  bool setFrom = true;
  engine::Vector3 rotateFrom{0};
  engine::Vector3 rotateTo{0};
  float time = 0.5f;
  bool autostart = true;
  bool ignoreTimescale = false;
  float initialDelay = 0;
  float delay = 0;

  void Awake() override;
  void Start() override;
  void Play();
  void StartRotation();
};

}  // namespace game
