#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class PhysicsWorld;

// What the physics world keeps for one registered rigid body: whether it is in
// Bullet, the colliders it is built from and carries, and what it was last
// pushed from. Held by the body, written only by its world.
struct BodyWorldState {
  PhysicsWorld* world = nullptr;
  bool registered = false;
  bool dirty = true;
  bool inWorld = false;
  uint32_t serial = 0;
  std::vector<Collider*> solids;    // colliders whose shapes make the body
  std::vector<Collider*> triggers;  // trigger colliders that follow it
  uint64_t seenVersion = 0;
  int builtLayer = -1;
  Vector3 preStepVelocity{0};
};

}  // namespace engine
