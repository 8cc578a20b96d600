#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/tween/TweenSequence.h"

namespace game {

// Composes the elements under it that do not play by themselves into one timeline,
// rebuilt (and so replayed) on every enable.
class UIAnimator : public engine::Behaviour {
 public:
  std::function<void()> onStart;
  std::function<void()> onComplete;
  engine::tween::TweenSequence sequence;

  void OnEnable() override;
  void OnDestroy() override;
  engine::tween::TweenSequence GetSequence() const { return sequence; }
};

}  // namespace game
