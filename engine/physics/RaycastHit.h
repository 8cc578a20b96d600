#pragma once
#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// What a ray or sphere cast hit. Valid for the frame it was returned in.
struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point{0};
  Vector3 normal{0};
  float distance = 0;

  Rigidbody* rigidbody() const;
  Transform* transform() const;
};

}  // namespace engine
