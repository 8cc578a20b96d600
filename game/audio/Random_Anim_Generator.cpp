/*
 * Writes random animator parameters, one from 0 to 1 on entering a state and another from 0 to 100
 * on each update, each behind its own switch.
 */
#include "game/audio/Random_Anim_Generator.h"

#include "engine/core/Random.h"
#include "engine/render/Animator.h"

namespace game {

void Random_Anim_Generator::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) {
  if (useEnterState) animator.SetFloat("Random_Float", engine::Random::Range(0.0f, 1.0f));
}

void Random_Anim_Generator::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&) {
  if (useUpdateState) animator.SetFloat("Random_Float_Unset", engine::Random::Range(0.0f, 100.0f));
}

}  // namespace game
