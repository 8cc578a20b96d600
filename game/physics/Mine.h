#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/PrefabRef.h"
#include "game/physics/Spawnable.h"

namespace game {

// Lies on the track and, when the box touches it, explodes once and throws the
// box up and forward as hard as the mine-power upgrade says. It stays spent for
// the rest of the scene; the save brings it back with the next load.
class Mine : public Spawnable {
 public:
  engine::Ref<engine::Collider> mineCollider;
  std::vector<PrefabRef> particles;  // explosion effects, copied where it blows
  bool overrideVelocity = true;       // kept for the templates; the push is always a velocity change
  float explosionForce = 15;          // kept for the templates; the push comes from the upgrade

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

  bool spent() const { return spent_; }
  // The velocity change a mine of `power` gives, whatever the speed.
  static engine::Vector3 Push(float power) { return {0.5f * power, 0.5f * power, 0}; }

 private:
  void Explode(engine::Collider& other);
  void Deactivate();

  bool spent_ = false;
};

}  // namespace game
