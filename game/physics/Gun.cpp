#include "game/physics/Gun.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void Gun::Shoot(BoxController* /*launcher*/) {
  ++shotsFired_;
  if (muzzle) muzzle->Play();
}

void Gun::DestroyGun() { engine::Destroy(gameObject()); }

}  // namespace game
