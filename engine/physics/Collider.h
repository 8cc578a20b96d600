#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/ColliderWorldState.h"
#include "engine/physics/PhysicMaterial.h"

class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;

// The closest point of a collider's surface to a query point.
struct SurfacePoint {
  Vector3 point{0};
  Vector3 normal{0};  // outward
  bool inside = false;
};

// Base of the shapes that take part in the physics world. A collider under a
// Rigidbody (on its object or a child) moves with it; any other collider is
// static and follows its transform when the game moves it. Reparenting the
// collider (or an object above it) binds it to the body now above it, or makes
// it static, from the next physics step; its contact callbacks follow.
// Disabling the collider (or its object) takes it out of the world and raises
// the exit callbacks of whatever it was touching.
class Collider : public Behaviour {
 public:
  Collider();
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool value);

  const PhysicMaterial& material() const { return material_; }
  void SetMaterial(const PhysicMaterial& material);

  // The rigid body this collider moves with: the nearest enabled one on its
  // object or a parent; null for static colliders.
  Rigidbody* attachedRigidbody() const;

  // World-space axis-aligned bounds of the shape itself (no collision margin).
  Bounds bounds() const;
  // The point of the collider nearest to `position`; `position` itself when inside.
  Vector3 ClosestPoint(const Vector3& position) const;
  // Overlap of a sphere with this collider: outward normal and depth. Mesh
  // colliders answer false.
  bool SphereContact(const Vector3& center, float radius, Vector3& normal, float& depth) const;

  void OnEnable() override;
  void OnDisable() override;

  // The shape's centre in the collider's local space.
  const Vector3& center() const { return center_; }
  // The shape's frame in world space: its centre and rotation; sizes are scaled by absScale().
  Vector3 worldCenter() const;
  Quaternion worldRotation() const;
  Vector3 absScale() const;

  // The objects (own, and the body's when it is another) whose components the
  // receivers of this collider's callbacks were gathered from.
  struct ReceiverKey {
    struct Part {
      ObjectHandle object;
      uint64_t componentsVersion = 0;
      bool operator==(const Part&) const = default;
    };
    Part own, body;
    bool operator==(const ReceiverKey&) const = default;
  };

 protected:
  // The Bullet shape in this collider's frame, sizes already multiplied by `scale`.
  virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) = 0;
  virtual Bounds ComputeBounds() const = 0;
  // Closest surface point; false when the shape cannot answer (meshes).
  virtual bool ClosestSurfacePoint(const Vector3& position, SurfacePoint& out) const = 0;
  // Subclasses call this after a change of centre, size or mesh.
  void GeometryChanged();

  Vector3 center_{0};

 private:
  // The one writer of `physics_`; it reads the rest through the public members.
  friend class PhysicsWorld;
  // Reads `physics_` and keeps its receiver cache in `receivers_`.
  friend class ContactTracker;

  bool isTrigger_ = false;
  PhysicMaterial material_;
  ColliderWorldState physics_;
  // Behaviours that receive this collider's callbacks, refreshed when the components change.
  struct Receivers {
    std::vector<Ref<Behaviour>> list;
    ReceiverKey key{};
  } receivers_;
};

}  // namespace engine
