#pragma once
#include "engine/render/AnimatorStateBehaviour.h"

namespace game {

// Feeds an animator state fresh random numbers, so idle loops vary.
class Random_Anim_Generator : public engine::AnimatorStateBehaviour {
 public:
  bool useEnterState = false;
  bool useUpdateState = false;

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

}  // namespace game
