/*
 * Replaces the velocity of a body that enters the trigger with an upward and forward one that
 * depends on its arrival speed alone.
 */
#include "game/physics/Trampoline.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/Sounds.h"
#include "game/core/GameUtils.h"

namespace game {

void Trampoline::Awake() {
  Spawnable::Awake();
  animator = GetComponentInChildren<engine::Animator>(true);
}

engine::Vector3 Trampoline::BounceVelocity(float speed) {
  // At speed 15.5, halfway through the range, the boost is 6, so the total is 21.5 and the result
  // (5.375, 16.125, 0).
  const float boost = engine::Mathf::Clamp(GameUtils::Remap(speed, 1, 30, 11, 1), 1.0f, 11.0f);
  const float total = speed + boost;
  return {0.25f * total, 0.75f * total, 0};
}

void Trampoline::OnTriggerEnter(engine::Collider& other) {
  // Animation and particles also play for a collider without a body, which is not bounced.
  if (animator) animator->SetTrigger(kBounceTrigger);
  if (bounceEffect) bounceEffect->Play();
  engine::Rigidbody* body = other.attachedRigidbody();
  if (!body) return;
  body->SetVelocity(BounceVelocity(engine::Magnitude(body->velocity())));
  if (CarriesBox(*body)) PlaySound(&Sounds::jumpTrampoline);
}

}  // namespace game
