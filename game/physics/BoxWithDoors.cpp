/*
 * Keeps the doors' bodies in step with the throw: the launch turns on their gravity, and each
 * physics step then checks how far they have swung and starts the matching particles.
 */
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
  engine::Transform* part = MovingPart(door);
  if (engine::Rigidbody* body = part ? part->GetComponent<engine::Rigidbody>() : nullptr) body->SetUseGravity(true);
}

void BoxWithDoors::PhysicsStep() {
  Spill(upperDoor.get(), upperContents);
  Spill(bottomDoor.get(), lowerContents);
}

engine::Transform* BoxWithDoors::MovingPart(engine::Transform* door) {
  // The door's rigid body rides a child of the door node: that child is what swings.
  engine::Rigidbody* body = door ? door->GetComponentInChildren<engine::Rigidbody>(true) : nullptr;
  // Without a rigid body the door node itself is read for its angle, and Release finds nothing to
  // change.
  return body ? body->transform() : door;
}

void BoxWithDoors::Spill(engine::Transform* door, std::vector<engine::Ref<engine::ParticleSystem>>& contents) const {
  engine::Transform* part = MovingPart(door);
  // Contents spill only below the threshold: with 270, a yaw of 250 spills and 300 does not.
  if (!part || engine::EulerAngles(part->localRotation()).y >= angleThreshold) return;
  for (auto& ps : contents)
    if (ps && !ps->isPlaying()) ps->Play();
}

}  // namespace game
