#pragma once
#include "engine/core/Math.h"

namespace engine {
class BoxCollider;
}

namespace game {

// Copies of a vector with one component replaced or shifted.
class VectorExtensions {
 public:
  static engine::Vector3 WithX(engine::Vector3 v, float x) { return v.x = x, v; }
  static engine::Vector3 WithY(engine::Vector3 v, float y) { return v.y = y, v; }
  static engine::Vector3 WithZ(engine::Vector3 v, float z) { return v.z = z, v; }
  static engine::Vector3 AddX(engine::Vector3 v, float x) { return v.x += x, v; }
  static engine::Vector3 AddY(engine::Vector3 v, float y) { return v.y += y, v; }
  static engine::Vector3 AddZ(engine::Vector3 v, float z) { return v.z += z, v; }
  static int Volume(const engine::Vector3Int& v) { return v.x * v.y * v.z; }
  static engine::Vector3 Divide(const engine::Vector3& a, const engine::Vector3& b) { return a / b; }
  // A world point at a random spot inside the box collider's size.
  static engine::Vector3 RandomPointInBox(const engine::BoxCollider& box);
};

}  // namespace game
