#pragma once
#include "engine/render/AnimatorStateInfo.h"

namespace engine {

class Animator;

// Code attached to a state of a controller: told when an animator enters the
// state, on every frame it plays it, and when it leaves. One instance is shared
// by every animator using the controller, so per-animator data belongs on the
// animator's object.
class AnimatorStateBehaviour {
 public:
  virtual ~AnimatorStateBehaviour() = default;
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

}  // namespace engine
