/*
 * Treats the capsule as a segment between its cap centres plus a radius. WorldSize scales both,
 * Segment places them in the world, and bounds and closest-point queries work from that, while
 * CreateShape hands the same sizes to Bullet.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/physics/BulletConvert.h"

namespace engine {

void CapsuleCollider::SetCenter(const Vector3& c) {
  center_ = c;
  GeometryChanged();
}
void CapsuleCollider::SetRadius(float r) {
  ENGINE_ASSERT(std::isfinite(r), "a collider radius must be finite: find what computed NaN or infinity");
  radius_ = std::abs(r);
  GeometryChanged();
}
void CapsuleCollider::SetHeight(float h) {
  ENGINE_ASSERT(std::isfinite(h), "a collider height must be finite: find what computed NaN or infinity");
  height_ = std::abs(h);
  GeometryChanged();
}
void CapsuleCollider::SetDirection(int axis) {
  // WorldSize and Segment index vectors with this value, so it must stay in 0..2.
  direction_ = std::clamp(axis, 0, 2);
  GeometryChanged();
}

// The larger cross-axis scale sets the radius. Radius 0.5, height 2 along Y and scale (1, 3, 2)
// give radius 1 and half segment 2 * 3 * 0.5 - 1 = 2. A height below twice the radius gives 0, a
// sphere.
void CapsuleCollider::WorldSize(const Vector3& scale, float& radius, float& halfSegment) const {
  int a = direction_;
  float across = std::max(scale[(a + 1) % 3], scale[(a + 2) % 3]);
  radius = std::max(1e-4f, radius_ * across);
  halfSegment = std::max(0.0f, height_ * scale[a] * 0.5f - radius);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale) {
  float r = 0, half = 0;
  WorldSize(scale, r, half);
  switch (direction_) {
    case 0:
      // Bullet's capsule height excludes the caps, so it gets the distance between cap centres.
      return std::make_unique<btCapsuleShapeX>(r, half * 2);
    case 2:
      return std::make_unique<btCapsuleShapeZ>(r, half * 2);
    default:
      return std::make_unique<btCapsuleShape>(r, half * 2);
  }
}

void CapsuleCollider::Segment(Vector3& a, Vector3& b, float& radius) const {
  float half = 0;
  WorldSize(absScale(), radius, half);
  Vector3 axis{0};
  axis[direction_] = 1;
  Vector3 d = worldRotation() * axis * half;
  Vector3 c = worldCenter();
  a = c - d;
  b = c + d;
}

Bounds CapsuleCollider::ComputeBounds() const {
  Vector3 a, b;
  float r = 0;
  Segment(a, b, r);
  return Bounds::FromMinMax(glm::min(a, b) - Vector3(r), glm::max(a, b) + Vector3(r));
}

bool CapsuleCollider::ClosestSurfacePoint(const Vector3& position, SurfacePoint& out) const {
  Vector3 a, b;
  float r = 0;
  Segment(a, b, r);
  Vector3 ab = b - a;
  float len2 = Dot(ab, ab);
  // A sphere has a zero-length segment; t = 0 avoids dividing by zero.
  float t = len2 > 0 ? std::clamp(Dot(position - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  Vector3 onAxis = a + ab * t;
  Vector3 d = position - onAxis;
  float len = Magnitude(d);
  out.normal = len > 1e-6f ? d / len : worldRotation() * vec3::forward;
  out.point = onAxis + out.normal * r;
  out.inside = len < r;
  return true;
}

}  // namespace engine
