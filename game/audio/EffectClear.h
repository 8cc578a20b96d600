#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace game {

// Starts and wipes a trail and a particle system from scene-bound callbacks.
class EffectClear : public engine::Behaviour {
 public:
  engine::Ref<engine::TrailRenderer> trailRenderer;
  engine::Ref<engine::ParticleSystem> particleSystem;

  void Emit();
  void Clear();
};

}  // namespace game
