#include "game/physics/BoxWithDoors.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void BoxWithDoors::OnLaunched() {
  Box::OnLaunched();
  Release(upperDoor.get());
  Release(bottomDoor.get());
}

void BoxWithDoors::Release(engine::Transform* door) {
  if (!door) return;
  if (engine::Rigidbody* body = door->GetComponentInChildren<engine::Rigidbody>(true)) body->SetUseGravity(true);
}

void BoxWithDoors::PhysicsStep() {
  Spill(upperDoor.get(), upperContents);
  Spill(bottomDoor.get(), lowerContents);
}

void BoxWithDoors::Spill(engine::Transform* door, std::vector<engine::Ref<engine::ParticleSystem>>& contents) const {
  if (!door || engine::EulerAngles(door->localRotation()).y >= angleThreshold) return;
  for (auto& ps : contents)
    if (ps && !ps->isPlaying()) ps->Play();
}

}  // namespace game
