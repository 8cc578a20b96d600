#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/BodyWorldState.h"
#include "engine/physics/ForceMode.h"

class btRigidBody;
class btTransform;
class btCompoundShape;
class btCollisionShape;

namespace engine {

class Collider;
class PhysicsWorld;

// A body moved by the physics world. Its colliders are those on its object and
// children that have no nearer rigid body. Velocity, force and position writes
// wake it; it sleeps after a short time below 0.1 m/s and 0.1 rad/s (a sleeping
// body's velocity reads zero). Kinematic bodies are moved by the game and push
// dynamic ones; they never sleep.
class Rigidbody : public Behaviour {
 public:
  Rigidbody();
  ~Rigidbody() override;

  // Linear drag and angular drag: v *= 1 / (1 + drag * dt) each step.
  float drag = 0.0f;
  float angularDrag = 0.05f;

  float mass() const { return mass_; }
  void SetMass(float mass);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool value);
  bool isKinematic() const { return kinematic_; }
  void SetIsKinematic(bool value);
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints value);

  Vector3 velocity() const;
  void SetVelocity(const Vector3& v);
  Vector3 angularVelocity() const;  // radians per second
  void SetAngularVelocity(const Vector3& w);
  // Velocity of the body at a world point (linear plus angular part).
  Vector3 GetPointVelocity(const Vector3& worldPoint) const;

  // The body's pose; writing moves the body (and its transform) at once.
  Vector3 position() const;
  void SetPosition(const Vector3& p);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  // Kinematic bodies travel there over the next step, pushing what they meet;
  // dynamic ones are placed there at once, keeping their velocity.
  void MovePosition(const Vector3& p);

  Vector3 worldCenterOfMass() const;

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
  // A push away from `position`, falling off linearly to nothing at `radius`
  // (radius 0: no falloff), applied at the point of the body's colliders nearest
  // the explosion; the upwards modifier moves the apparent centre down, lifting the push.
  void AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

  // The colliders the body is built from, in the order their shapes were added.
  const std::vector<Collider*>& colliders() const { return physics_.solids; }
  // For the rope solver and tests: the Bullet body.
  btRigidBody* bulletBody() const { return body_.get(); }

 private:
  // The one writer of `physics_`; it reads the rest through the members.
  friend class PhysicsWorld;
  // Reads `physics_`.
  friend class ContactTracker;

  void Wake();
  void Teleport(const btTransform& pose);
  void ApplyFactors();
  Vector3 LinearDelta(const Vector3& v, ForceMode mode) const;
  btCompoundShape& compoundShape() const { return *compound_; }
  // The kinematic move asked for since the last step, handed over once.
  std::optional<Vector3> TakePendingMove() { return std::exchange(pendingMove_, std::nullopt); }

  float mass_ = 1.0f;
  bool useGravity_ = true;
  bool kinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;

  std::unique_ptr<btRigidBody> body_;
  std::unique_ptr<btCompoundShape> compound_;
  std::optional<Vector3> pendingMove_;
  BodyWorldState physics_;
};

}  // namespace engine
