#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Math.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class PhysicsWorld;
class Rigidbody;

// What the physics world keeps for one registered collider: its Bullet shape
// and object, the body it is bound to, and what the shape was last built and
// pushed from. Held by the collider, written only by its world.
struct ColliderWorldState {
  PhysicsWorld* world = nullptr;
  bool registered = false;
  bool dirty = true;
  uint32_t serial = 0;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // own object: static colliders and triggers
  Rigidbody* body = nullptr;                  // the body it moves with
  int childIndex = -1;                        // index in the body's shape, -1 for own objects
  uint64_t seenVersion = 0;
  uint64_t seenHierarchy = 0;  // the transform's hierarchy version when `body` was found
  Vector3 builtScale{0};
  int builtLayer = -1;
  Vector3 relPosition{0};  // pose relative to the body, for compound children
  Quaternion relRotation{1, 0, 0, 0};
};

}  // namespace engine
