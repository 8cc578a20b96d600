#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

namespace game {

// A test-scene tool: holding F kicks `target` along the world's right axis on
// the next physics step, and the animator shows it firing.
class ForceApplier : public engine::Behaviour {
 public:
  engine::Ref<engine::Rigidbody> target;
  float force = 0;
  engine::Ref<engine::Animator> animator;

  void Update() override;
  void FixedUpdate() override;
  bool pending() const { return pending_; }

 private:
  bool pending_ = false;
};

}  // namespace game
