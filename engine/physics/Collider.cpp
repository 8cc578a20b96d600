#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
  if (registered_ && world_) world_->Unregister(*this);
}

void Collider::SetIsTrigger(bool value) {
  if (isTrigger_ == value) return;
  isTrigger_ = value;
  GeometryChanged();
}

void Collider::SetMaterial(const PhysicMaterial& material) {
  material_ = material;
  GeometryChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
  // The bound body stands until the hierarchy above changes; then the search answers.
  if (body_ && seenHierarchy_ == transform()->hierarchyVersion()) return body_;
  return PhysicsWorld::FindBody(*this);
}

Bounds Collider::bounds() const { return ComputeBounds(); }

Vector3 Collider::ClosestPoint(const Vector3& position) const {
  SurfacePoint sp;
  if (!ClosestSurfacePoint(position, sp)) {
    Bounds b = bounds();
    return glm::clamp(position, b.min(), b.max());
  }
  return sp.inside ? position : sp.point;
}

bool Collider::SphereContact(const Vector3& center, float radius, Vector3& normal, float& depth) const {
  SurfacePoint sp;
  if (!ClosestSurfacePoint(center, sp)) return false;
  float d = Distance(center, sp.point);
  if (sp.inside) {
    normal = sp.normal;
    depth = d + radius;
    return true;
  }
  if (d >= radius) return false;
  normal = sp.normal;
  depth = radius - d;
  return true;
}

void Collider::OnEnable() {
  world_ = &PhysicsWorld::Current();
  world_->Register(*this);
}

void Collider::OnDisable() {
  if (world_) world_->Unregister(*this);
}

Vector3 Collider::worldCenter() const { return transform()->TransformPoint(center_); }
Quaternion Collider::worldRotation() const { return transform()->rotation(); }
Vector3 Collider::absScale() const { return glm::abs(transform()->lossyScale()); }

void Collider::GeometryChanged() {
  if (registered_ && world_) world_->MarkDirty(*this);
}

}  // namespace engine
