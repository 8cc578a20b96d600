#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// Shows its children only while the nearest particle system emits.
class DisableParticleChild : public engine::Behaviour {
 public:
  engine::Ref<engine::ParticleSystem> parentSystem;

  void OnEnable() override;
  void Update() override;
};

}  // namespace game
