/*
 * Ties a collider to its physics world: enabling registers it, disabling or destroying unregisters
 * it, and changes mark it dirty. The shape queries rest on the subclass's ClosestSurfacePoint and
 * ComputeBounds and read no world state.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
  // The derived part is already destroyed here, so Unregister must not call the shape's virtual
  // methods.
  if (physics_.registered && physics_.world) physics_.world->Unregister(*this);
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
  if (physics_.body && physics_.seenHierarchy == transform()->hierarchyVersion()) return physics_.body;
  return PhysicsWorld::FindBody(*this);
}

Bounds Collider::bounds() const { return ComputeBounds(); }

Vector3 Collider::ClosestPoint(const Vector3& position) const {
  SurfacePoint sp;
  if (!ClosestSurfacePoint(position, sp)) {
    // The shape cannot answer, so the nearest point of its bounding box stands in.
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
    // The sphere must travel out to the surface and then its own radius: 0.2 inside with radius
    // 0.5 gives 0.7.
    depth = d + radius;
    return true;
  }
  // A sphere that just touches the surface from outside is not a contact.
  if (d >= radius) return false;
  normal = sp.normal;
  depth = radius - d;
  return true;
}

void Collider::OnEnable() { PhysicsWorld::Current().Register(*this); }

void Collider::OnDisable() {
  if (physics_.world) physics_.world->Unregister(*this);
}

Vector3 Collider::worldCenter() const { return transform()->TransformPoint(center_); }
Quaternion Collider::worldRotation() const { return transform()->rotation(); }
Vector3 Collider::absScale() const { return glm::abs(transform()->lossyScale()); }

void Collider::GeometryChanged() {
  if (physics_.registered && physics_.world) physics_.world->MarkDirty(*this);
}

}  // namespace engine
