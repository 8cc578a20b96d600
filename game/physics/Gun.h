#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/GunData.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class BoxController;

// The weapon in the character's hands. The character decides when to shoot
// (aim time and fire rate of `data`); each shot goes at the launcher's box.
class Gun : public engine::Behaviour {
 public:
  engine::Ref<engine::ParticleSystem> muzzle;
  engine::Ref<engine::Transform> firePoint;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  GunData data;
  GunType gunType = GunType::Invalid;

  // One shot at the launcher's box: the muzzle flash here; projectiles and hits
  // belong to the full gun.
  virtual void Shoot(BoxController* launcher);
  // Removes the gun (and what it left in the world).
  virtual void DestroyGun();

  int shotsFired() const { return shotsFired_; }

 private:
  int shotsFired_ = 0;
};

}  // namespace game
