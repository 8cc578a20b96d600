/*
 * Gives the Collider base a sphere's collision shape, bounds and nearest surface point. Setters
 * report through GeometryChanged, and the world-space queries share worldCenter and worldRadius.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/physics/BulletConvert.h"

namespace engine {

void SphereCollider::SetCenter(const Vector3& c) {
  center_ = c;
  GeometryChanged();
}

void SphereCollider::SetRadius(float r) {
  ENGINE_ASSERT(std::isfinite(r), "a collider radius must be finite: find what computed NaN or infinity");
  // A negative radius counts as its size: -2 is stored as 2.
  radius_ = std::abs(r);
  GeometryChanged();
}

float SphereCollider::worldRadius() const {
  Vector3 s = absScale();
  return radius_ * std::max({s.x, s.y, s.z});
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale) {
  // The floor keeps a zero radius or scale from making an empty shape. Radius 0.5 at scale (1, 3,
  // 2) gives 1.5.
  return std::make_unique<btSphereShape>(std::max(1e-4f, radius_ * std::max({scale.x, scale.y, scale.z})));
}

Bounds SphereCollider::ComputeBounds() const { return {worldCenter(), Vector3(worldRadius())}; }

bool SphereCollider::ClosestSurfacePoint(const Vector3& position, SurfacePoint& out) const {
  Vector3 c = worldCenter();
  float r = worldRadius();
  Vector3 d = position - c;
  float len = Magnitude(d);
  // At the exact centre no direction is nearest, so up is chosen.
  out.normal = len > 1e-6f ? d / len : vec3::up;
  out.point = c + out.normal * r;
  out.inside = len < r;
  return true;
}

}  // namespace engine
