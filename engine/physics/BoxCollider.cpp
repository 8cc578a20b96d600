/*
 * Gives the box as a Bullet shape for the simulation and answers bounds and closest-point queries
 * directly from size and transform, without Bullet. The setters end in GeometryChanged, which
 * marks a registered collider dirty in its world.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/physics/BulletConvert.h"

namespace engine {
namespace {
// Bullet keeps the margin inside a box; small boxes need a smaller one.
constexpr float kMaxBoxMargin = 0.04f;
}  // namespace

void BoxCollider::SetCenter(const Vector3& c) {
  center_ = c;
  GeometryChanged();
}

void BoxCollider::SetSize(const Vector3& s) {
  ENGINE_ASSERT(IsFinite(s), "a collider size must be finite: find what computed NaN or infinity");
  // Half extents must not be negative, since they serve as the clamp limits -half and half.
  size_ = glm::abs(s);
  GeometryChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale) {
  Vector3 half = glm::max(size_ * scale * 0.5f, Vector3(1e-4f));
  auto box = std::make_unique<btBoxShape>(bt::ToBt(half));
  float smallest = std::min({half.x, half.y, half.z});
  // A smallest half extent of 0.1 gives a margin of 0.025; from 0.16 up the cap of 0.04 applies.
  box->setMargin(std::min(kMaxBoxMargin, smallest * 0.25f));
  return box;
}

Bounds BoxCollider::ComputeBounds() const {
  glm::mat3 r = glm::mat3_cast(worldRotation());
  Vector3 half = size_ * absScale() * 0.5f;
  Vector3 extents{0};
  // A cube of size 2 turned 45 degrees about Y reaches 0.707 + 0.707 = 1.414 along X.
  for (int axis = 0; axis < 3; ++axis) extents += glm::abs(r[axis]) * half[axis];
  return {worldCenter(), extents};
}

bool BoxCollider::ClosestSurfacePoint(const Vector3& position, SurfacePoint& out) const {
  Quaternion rot = worldRotation();
  Vector3 c = worldCenter();
  Vector3 half = size_ * absScale() * 0.5f;
  Vector3 local = glm::inverse(rot) * (position - c);
  Vector3 clamped = glm::clamp(local, -half, half);
  if (clamped != local) {
    out.inside = false;
    out.point = c + rot * clamped;
    out.normal = rot * Normalized(local - clamped);
    return true;
  }
  // Inside: leave through the nearest face.
  int axis = 0;
  float best = half.x - std::abs(local.x);
  for (int i = 1; i < 3; ++i) {
    float d = half[i] - std::abs(local[i]);
    // Strict comparison keeps the earlier axis on a tie, so a point at a cube's centre leaves
    // through +X.
    if (d < best) {
      best = d;
      axis = i;
    }
  }
  Vector3 n{0};
  n[axis] = local[axis] >= 0 ? 1.0f : -1.0f;
  Vector3 onFace = local;
  onFace[axis] = n[axis] * half[axis];
  out.inside = true;
  out.point = c + rot * onFace;
  out.normal = rot * n;
  return true;
}

}  // namespace engine
