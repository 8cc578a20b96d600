#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

enum class RopeSolverMode { Mode3D = 0, Mode2D = 1 };

struct RopeSolverParameters {
  RopeSolverMode mode = RopeSolverMode::Mode3D;
  Vector3 gravity{0, -9.81f, 0};
  int substeps = 8;
  float damping = 0.1f;    // per second
  float friction = 0.3f;   // against colliders
  uint32_t collisionLayers = 0xFFFFFFFFu;
};

// Simulates the ropes below it in the hierarchy. In 2D mode their particles
// stay on the plane through the solver's position facing along its forward axis
// (the track's plane); in 3D mode they move freely.
class RopeSolver : public Behaviour {
 public:
  RopeSolverParameters parameters;

  // Applies the parameters at once: a switch to 2D puts the particles on the plane now.
  // (They are read every step anyway.)
  void PushSolverParameters();

  Vector3 planePoint() const;
  Vector3 planeNormal() const;
};

}  // namespace engine
