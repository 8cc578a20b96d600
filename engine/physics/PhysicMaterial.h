#pragma once

namespace engine {

// Surface response of a collider. Two touching colliders use the average of
// their values, as the engine the game was first made on does by default.
struct PhysicMaterial {
  float dynamicFriction = 0.6f;
  float staticFriction = 0.6f;
  float bounciness = 0.0f;
};

}  // namespace engine
