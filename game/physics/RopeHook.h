#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// The hook at the rope's end: sparks and a clank when it strikes the ground. Its
// trigger rides a kinematic body, since a still trigger never hears the ground.
class RopeHook : public engine::Behaviour {
 public:
  engine::Ref<engine::ParticleSystem> hookHitParticles;

  void OnTriggerEnter(engine::Collider& other) override;
  int groundHits() const { return groundHits_; }

 private:
  int groundHits_ = 0;
};

}  // namespace game
