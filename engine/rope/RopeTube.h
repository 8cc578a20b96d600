#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Triangles of a tube along a polyline, ready for a dynamic mesh.
struct TubeMesh {
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;  // u around the tube, v along it in world units
  std::vector<uint32_t> indices;
  void Clear();
};

// Appends a tube of `radius` with `sides` faces around `points` (at least two),
// its rings turned by parallel transport so it does not twist; closed with flat
// caps. Storage is reused: once warm it allocates nothing.
void BuildTube(std::span<const Vector3> points, float radius, int sides, TubeMesh& out);

}  // namespace engine
