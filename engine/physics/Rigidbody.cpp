/*
 * Wraps one Bullet body and keeps it in step with the engine's transform and physics world. Mass,
 * gravity and kinematic changes are stored in members first and, once the body is registered,
 * pushed through the world by MarkDirty and RebuildDirty. Velocities, forces and poses go straight
 * to the Bullet body and then through Wake. The flags in `physics_` steer the rest: `registered`
 * decides whether a setter rebuilds, `inWorld` whether a pose is read from Bullet or from the
 * transform.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <limits>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// The Bullet body exists from construction, so the setters can write to it before OnEnable
// registers it. It starts with no motion state and an empty compound shape; mass 1 gives an
// inertia of 1/6 on each axis.
Rigidbody::Rigidbody() {
  compound_ = std::make_unique<btCompoundShape>();
  btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, compound_.get(), btVector3(1, 1, 1) * (mass_ / 6.0f));
  body_ = std::make_unique<btRigidBody>(info);
}

Rigidbody::~Rigidbody() {
  // A body destroyed while still registered must leave the world first, or the world would keep a
  // dangling pointer.
  if (physics_.registered && physics_.world) physics_.world->Unregister(*this);
}

void Rigidbody::OnEnable() {
  PhysicsWorld& world = PhysicsWorld::Current();
  world.Register(*this);
  // Colliders added before the body re-home onto it now, so the game can push it at once.
  world.RebuildDirty();
}

void Rigidbody::OnDisable() {
  if (physics_.world) physics_.world->Unregister(*this);
}

void Rigidbody::SetMass(float mass) {
  // Bullet treats zero mass as an immovable body, so zero and negative values are raised to a tiny
  // positive mass.
  mass_ = std::max(mass, 1e-7f);
  if (!physics_.registered) return;
  physics_.world->MarkDirty(*this);
  physics_.world->RebuildDirty();
}

void Rigidbody::SetUseGravity(bool value) {
  // Writing the same value again neither rebuilds nor wakes the body.
  if (useGravity_ == value) return;
  useGravity_ = value;
  if (!physics_.registered) return;
  physics_.world->MarkDirty(*this);
  physics_.world->RebuildDirty();
  // Bullet does not integrate a sleeping body, so without this one at rest would hang in place
  // after gravity changes.
  Wake();
}

void Rigidbody::SetIsKinematic(bool value) {
  if (kinematic_ == value) return;
  kinematic_ = value;
  if (value) {
    // Motion from the dynamic phase is dropped here, so it cannot come back when the body is made
    // dynamic again.
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
  }
  if (!physics_.registered) return;
  physics_.world->MarkDirty(*this);
  physics_.world->RebuildDirty();
  // Takes effect only when the body has just become dynamic; Wake ignores kinematic ones.
  Wake();
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
  constraints_ = value;
  ApplyFactors();
}

// Turns each frozen axis into a factor of 0 and each free one into 1. With only FreezePositionY
// set the linear factor is (1, 0, 1).
void Rigidbody::ApplyFactors() {
  auto axis = [&](RigidbodyConstraints f) { return HasFlag(constraints_, f) ? 0.0f : 1.0f; };
  body_->setLinearFactor(btVector3(axis(RigidbodyConstraints::FreezePositionX), axis(RigidbodyConstraints::FreezePositionY),
                                   axis(RigidbodyConstraints::FreezePositionZ)));
  body_->setAngularFactor(btVector3(axis(RigidbodyConstraints::FreezeRotationX), axis(RigidbodyConstraints::FreezeRotationY),
                                    axis(RigidbodyConstraints::FreezeRotationZ)));
  // The factors limit later forces and impulses but leave the stored velocity alone, so it is
  // masked here: (2, 3, 4) with Y frozen becomes (2, 0, 4).
  body_->setLinearVelocity(body_->getLinearVelocity() * body_->getLinearFactor());
  body_->setAngularVelocity(body_->getAngularVelocity() * body_->getAngularFactor());
}

bool Rigidbody::IsSleeping() const {
  return !kinematic_ && physics_.inWorld && body_->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
  if (kinematic_ || !physics_.inWorld) return;
  // Cleared before sleeping, so a later wake does not resume the old motion.
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() { Wake(); }

void Rigidbody::Wake() {
  if (kinematic_) return;
  // Passing true forces activation and also restarts Bullet's countdown to sleep.
  body_->activate(true);
}

Vector3 Rigidbody::velocity() const {
  // Reports rest whatever velocity Bullet still stores for the sleeping body.
  if (IsSleeping()) return Vector3(0);
  return bt::FromBt(body_->getLinearVelocity());
}

void Rigidbody::SetVelocity(const Vector3& v) {
  ENGINE_ASSERT(IsFinite(v), "a rigid body was given a non-finite velocity, which Bullet cannot recover from: find what "
                "computed NaN or infinity");
  // Bullet stores a velocity exactly as given, so frozen axes have to be masked on each write.
  body_->setLinearVelocity(bt::ToBt(v) * body_->getLinearFactor());
  Wake();
}

Vector3 Rigidbody::angularVelocity() const {
  if (IsSleeping()) return Vector3(0);
  return bt::FromBt(body_->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
  ENGINE_ASSERT(IsFinite(w), "a rigid body was given a non-finite angular velocity, which Bullet cannot recover from: find what "
                "computed NaN or infinity");
  body_->setAngularVelocity(bt::ToBt(w) * body_->getAngularFactor());
  Wake();
}

// Adds the spin's share, angular velocity cross offset from the centre. A spin of (0, 0, 2) at
// offset (3, 0, 0) adds (0, 6, 0).
Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
  return velocity() + Cross(angularVelocity(), worldPoint - position());
}

Vector3 Rigidbody::position() const {
  // Outside the world Bullet does not move the body, so the transform holds the pose.
  if (!physics_.inWorld) return transform()->position();
  return bt::FromBt(body_->getWorldTransform().getOrigin());
}

Quaternion Rigidbody::rotation() const {
  if (!physics_.inWorld) return transform()->rotation();
  return bt::FromBt(body_->getWorldTransform().getRotation());
}

void Rigidbody::SetPosition(const Vector3& p) {
  ENGINE_ASSERT(IsFinite(p), "a rigid body was given a non-finite position, which Bullet cannot recover from: find what "
                "computed NaN or infinity");
  btTransform pose = body_->getWorldTransform();
  pose.setOrigin(bt::ToBt(p));
  // Must come before Teleport, which expects the transform to hold the new pose already.
  transform()->SetPosition(p);
  Teleport(pose);
}

void Rigidbody::SetRotation(const Quaternion& q) {
  ENGINE_ASSERT(IsFinite(q), "a rigid body was given a non-finite rotation, which Bullet cannot recover from: find what "
                "computed NaN or infinity");
  btTransform pose = body_->getWorldTransform();
  // Bullet expects a unit quaternion, so the length is divided out; the origin in `pose` is kept.
  pose.setRotation(bt::ToBt(glm::normalize(q)));
  transform()->SetRotation(q);
  Teleport(pose);
}

// The body jumps to `pose`, which the transform already holds.
void Rigidbody::Teleport(const btTransform& pose) {
  body_->setWorldTransform(pose);
  // Bullet keeps a second pose for interpolation. Left at the old place, it would make the jump
  // look like movement between the two.
  body_->setInterpolationWorldTransform(pose);
  if (physics_.inWorld) physics_.world->Teleported(*this);
  Wake();
}

void Rigidbody::MovePosition(const Vector3& p) {
  ENGINE_ASSERT(IsFinite(p), "a rigid body was given a non-finite position, which Bullet cannot recover from: find what "
                "computed NaN or infinity");
  if (kinematic_) {
    // Only remembered here; TakePendingMove hands it over once. A second call before that replaces
    // the first target.
    pendingMove_ = p;
    return;
  }
  SetPosition(p);
}

Vector3 Rigidbody::worldCenterOfMass() const { return position(); }

// With mass 2, an acceleration of 3 becomes a force of 6, while a plain force of 3 stays 3.
Vector3 Rigidbody::LinearDelta(const Vector3& v, ForceMode mode) const {
  // Acceleration and velocity change ignore mass: scale them up to forces and impulses.
  return (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) ? v * mass_ : v;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  // A NaN or infinity in one component makes the sum non-finite, so one test covers all three.
  // Such input is dropped quietly, where the velocity and pose setters assert.
  if (kinematic_ || !std::isfinite(force.x + force.y + force.z)) return;
  const btVector3 f = bt::ToBt(LinearDelta(force, mode));
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
    // A force builds up until the next step and acts over its duration; an impulse changes the
    // velocity at once.
    body_->applyCentralForce(f);
  } else {
    body_->applyCentralImpulse(f);
  }
  Wake();
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (kinematic_ || !std::isfinite(torque.x + torque.y + torque.z)) return;
  const btVector3 t = bt::ToBt(torque);
  switch (mode) {
    case ForceMode::Force:
      body_->applyTorque(t);
      break;
    case ForceMode::Impulse:
      body_->applyTorqueImpulse(t);
      break;
    case ForceMode::VelocityChange:
      // Writes the velocity directly, so the angular factor must be applied by hand to keep frozen
      // axes still.
      body_->setAngularVelocity(body_->getAngularVelocity() + t * body_->getAngularFactor());
      break;
    case ForceMode::Acceleration: {
      // Torque that gives this angular acceleration: the world inertia times it.
      const btMatrix3x3& r = body_->getWorldTransform().getBasis();
      // Bullet's local inertia is a diagonal in the body's own axes, so the vector is turned into
      // that frame, scaled per axis and turned back. Unrotated, with inertia (2, 1, 1), an
      // acceleration of (3, 0, 0) needs a torque of (6, 0, 0).
      btVector3 local = r.transpose() * t;
      btVector3 inertia = body_->getLocalInertia();
      body_->applyTorque(r * (local * inertia));
      break;
    }
  }
  Wake();
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
  if (kinematic_ || !std::isfinite(force.x + force.y + force.z + position.x + position.y + position.z)) return;
  const btVector3 f = bt::ToBt(LinearDelta(force, mode));
  // Bullet takes the point as an offset from the body's centre, not as a world position.
  const btVector3 r = bt::ToBt(position - this->position());
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
    body_->applyForce(f, r);
  } else {
    body_->applyImpulse(f, r);
  }
  Wake();
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  if (kinematic_) return;
  // Stands in as the point of application when the body has no colliders.
  Vector3 closest = this->position();
  float best = std::numeric_limits<float>::max();
  for (Collider* c : physics_.solids) {
    Vector3 p = c->ClosestPoint(position);
    float d = Distance(p, position);
    if (d < best) {
      best = d;
      closest = p;
    }
  }
  const float distance = Distance(closest, position);
  if (radius > 0 && distance > radius) return;
  // With radius 10 and distance 4 the push keeps 0.6 of its force; at distance 10 it reaches zero.
  const float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
  // Only the direction uses the lowered centre; distance and falloff use the real one. A point 3
  // to the side with modifier 4 is pushed 0.6 sideways and 0.8 up.
  Vector3 dir = closest - (position - vec3::up * upwardsModifier);
  // When the two points coincide there is no direction to normalise, so the push goes straight up.
  dir = SqrMagnitude(dir) > 1e-12f ? Normalized(dir) : vec3::up;
  AddForceAtPosition(dir * (force * falloff), closest, mode);
}

}  // namespace engine
