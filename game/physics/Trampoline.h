#pragma once
#include "engine/core/Ref.h"
#include "game/physics/Spawnable.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace game {

// Bounces anything that enters it up and forward, harder the slower it arrives.
class Trampoline : public Spawnable {
 public:
  static constexpr const char* kBounceTrigger = "Bounce";

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ParticleSystem> bounceEffect;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // The velocity a body arriving at `speed` leaves with: a boost from 11 (at 1 or
  // slower) down to 1 (at 30 or faster) on top of its speed, a quarter forward and
  // three quarters up, nothing sideways.
  static engine::Vector3 BounceVelocity(float speed);
};

}  // namespace game
