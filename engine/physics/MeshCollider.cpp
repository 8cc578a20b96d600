/*
 * Builds the Bullet shape and the world bounds of a collider from a vertex list and a triangle
 * index list. SetMesh and SetConvex report changes through GeometryChanged, and CreateShape
 * chooses between a triangle mesh, a convex hull and an empty shape. The triangle mesh reads
 * `vertices_`, `bulletIndices_` and `meshData_` in place, so these members have to stay unchanged
 * while it is in use.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/physics/BulletConvert.h"

namespace engine {
namespace {
constexpr float kHullMargin = 0.01f;
}  // namespace

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<uint32_t> triangles) {
  ENGINE_ASSERT(triangles.size() % 3 == 0, "a mesh collider's triangle list must hold three indices per triangle");
  ENGINE_ASSERT(std::all_of(triangles.begin(), triangles.end(), [&](uint32_t i) { return i < vertices.size(); }),
                "a mesh collider's triangle names a vertex beyond its vertex list: pass the mesh's own indices");
  vertices_ = std::move(vertices);
  triangles_ = std::move(triangles);
  GeometryChanged();
}

void MeshCollider::SetConvex(bool value) {
  if (convex_ == value) return;
  convex_ = value;
  GeometryChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateHull(const Vector3& scale) const {
  auto hull = std::make_unique<btConvexHullShape>();
  // Passing false puts off the bounding box update, which then runs once for all points instead of
  // once per vertex.
  for (const Vector3& v : vertices_) hull->addPoint(bt::ToBt(v), false);
  hull->recalcLocalAabb();
  hull->setLocalScaling(bt::ToBt(scale));
  hull->setMargin(kHullMargin);
  return hull;
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vector3& scale) {
  meshData_.reset();
  bulletIndices_.clear();
  const auto vertexCount = static_cast<uint32_t>(vertices_.size());
  for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
    // Bullet does not check indices, so a triangle that names a missing vertex is left out.
    if (triangles_[i] >= vertexCount || triangles_[i + 1] >= vertexCount || triangles_[i + 2] >= vertexCount) continue;
    for (int k = 0; k < 3; ++k) bulletIndices_.push_back(static_cast<int>(triangles_[i + k]));
  }
  // Without vertices an empty compound stands in: a valid shape that touches nothing.
  if (vertices_.empty()) return std::make_unique<btCompoundShape>();
  // Bullet cannot move a triangle mesh: under a rigid body the hull stands in.
  if (convex_ || attachedRigidbody() || bulletIndices_.empty()) return CreateHull(scale);
  // Bullet stores these pointers and strides without copying the arrays.
  auto data = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(bulletIndices_.size() / 3), bulletIndices_.data(), static_cast<int>(3 * sizeof(int)),
      static_cast<int>(vertices_.size()), const_cast<btScalar*>(&vertices_[0].x), static_cast<int>(sizeof(Vector3)));
  auto shape = std::make_unique<btBvhTriangleMeshShape>(data.get(), true);
  shape->setLocalScaling(bt::ToBt(scale));
  meshData_ = std::move(data);
  return shape;
}

Bounds MeshCollider::ComputeBounds() const {
  if (vertices_.empty()) return {worldCenter(), Vector3(0)};
  Vector3 mn = vertices_[0], mx = vertices_[0];
  for (const Vector3& v : vertices_) {
    mn = glm::min(mn, v);
    mx = glm::max(mx, v);
  }
  Vector3 s = absScale();
  Vector3 localCenter = (mn + mx) * 0.5f * s;
  Vector3 half = (mx - mn) * 0.5f * s;
  Quaternion rot = worldRotation();
  glm::mat3 r = glm::mat3_cast(rot);
  Vector3 extents{0};
  // Sums the rotated box axes by absolute value. Half sizes (1, 2, 0) turned 90 degrees about z
  // give extents (2, 1, 0).
  for (int axis = 0; axis < 3; ++axis) extents += glm::abs(r[axis]) * half[axis];
  return {worldCenter() + rot * localCenter, extents};
}

// No surface point is computed for meshes; `out` stays untouched.
bool MeshCollider::ClosestSurfacePoint(const Vector3&, SurfacePoint&) const { return false; }

}  // namespace engine
