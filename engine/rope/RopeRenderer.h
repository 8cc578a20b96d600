#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/rope/RopeTube.h"

namespace engine {

class Mesh;
class ParticleRope;

// Draws the ParticleRope on its object as tubes, one per strand, through the
// object's MeshFilter/MeshRenderer (a MeshFilter is added when missing; the
// MeshRenderer and its material come from whoever builds the rope). The mesh is
// rebuilt after each frame's updates, in the object's local space.
class RopeRenderer : public Behaviour {
 public:
  RopeRenderer();
  ~RopeRenderer() override;

  int sides = 8;
  float radiusScale = 1.0f;  // times the particles' radius

  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }

  void Awake() override;
  void LateUpdate() override;

  // Rebuilds the mesh from the rope as it stands now.
  void Rebuild();

 private:
  std::shared_ptr<Mesh> mesh_;
  TubeMesh tube_;
  std::vector<Vector3> local_;
};

}  // namespace engine
