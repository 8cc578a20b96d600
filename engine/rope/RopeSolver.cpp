/*
 * Derives the plane from the solver's transform on each call and, in 2D mode only, drops this
 * solver's particles straight onto it.
 */
#include "engine/rope/RopeSolver.h"

#include "engine/core/Transform.h"
#include "engine/rope/ParticleRope.h"
#include "engine/rope/RopeSystem.h"

namespace engine {

Vector3 RopeSolver::planePoint() const { return transform()->position(); }
Vector3 RopeSolver::planeNormal() const { return transform()->forward(); }

void RopeSolver::PushSolverParameters() {
  if (parameters.mode != RopeSolverMode::Mode2D) return;
  const Vector3 p = planePoint(), n = planeNormal();
  for (ParticleRope* rope : RopeSystem::Current().ropes()) {
    if (rope->solver() != this) continue;
    for (int i = 0; i < rope->particleCount(); ++i) {
      Vector3 x = rope->GetParticlePosition(i);
      // The dot product is a signed distance only for a unit n: with p.z 2, n (0,0,1) and x.z 5 it
      // is 3, so z becomes 2.
      rope->SetParticlePosition(i, x - n * Dot(x - p, n));
    }
  }
}

}  // namespace engine
