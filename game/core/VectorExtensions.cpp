/*
 * Draws a random offset in a box collider's local space and returns it as a world point.
 */
#include "game/core/VectorExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"

namespace game {

engine::Vector3 VectorExtensions::RandomPointInBox(const engine::BoxCollider& box) {
  // A size of (2, 4, 6) gives offsets within 1, 2 and 3 of the centre.
  engine::Vector3 half = box.size() * 0.5f;
  engine::Vector3 local = box.center() + engine::Vector3(engine::Random::Range(-half.x, half.x),
                                                         engine::Random::Range(-half.y, half.y),
                                                         engine::Random::Range(-half.z, half.z));
  return box.transform()->TransformPoint(local);
}

}  // namespace game
