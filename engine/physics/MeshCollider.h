#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

class btStridingMeshInterface;

namespace engine {

// A triangle mesh (static colliders only) or its convex hull (`convex`, and
// always when the collider moves with a dynamic body).
class MeshCollider : public Collider {
 public:
  MeshCollider();
  ~MeshCollider() override;

  void SetMesh(std::vector<Vector3> vertices, std::vector<uint32_t> triangles);
  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& triangles() const { return triangles_; }
  bool convex() const { return convex_; }
  void SetConvex(bool value);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) override;
  Bounds ComputeBounds() const override;
  bool ClosestSurfacePoint(const Vector3& position, SurfacePoint& out) const override;

 private:
  std::unique_ptr<btCollisionShape> CreateHull(const Vector3& scale) const;

  std::vector<Vector3> vertices_;
  std::vector<uint32_t> triangles_;
  std::vector<int> bulletIndices_;
  std::unique_ptr<btStridingMeshInterface> meshData_;
  bool convex_ = false;
};

}  // namespace engine
