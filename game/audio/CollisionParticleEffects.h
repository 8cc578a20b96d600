#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// Plays a hit effect where its object touches something of the given layers.
class CollisionParticleEffects : public engine::Behaviour {
 public:
  engine::Ref<engine::ParticleSystem> hitEffect;
  engine::LayerMask layerMask = engine::LayerMask::Everything();

  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
