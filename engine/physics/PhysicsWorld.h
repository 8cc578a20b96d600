#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ContactTracker.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;
class btSequentialImpulseConstraintSolver;

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// The Bullet world of one engine context and the mirror between it and the
// scene: colliders and rigid bodies register here when enabled; before each
// fixed step changed transforms, layers and shapes are pushed to Bullet; after
// it dynamic bodies write their poses back and contacts are diffed into the
// behaviours' callbacks. Every list is kept in registration order so the same
// inputs give the same results.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world of the current context (the runtime installs one; else made on first use).
  static PhysicsWorld& Current();

  Vector3 gravity() const { return gravity_; }
  void SetGravity(const Vector3& g);
  bool queriesHitTriggers = true;

  // The layer collision matrix, symmetric.
  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool GetIgnoreLayerCollision(int a, int b) const;
  uint32_t CollisionMask(int layer) const;

  // The fixed step, in three parts so the rope solver can run between them.
  void Prepare();               // shapes, layers and moved transforms → Bullet
  void Simulate(float dt);      // drag, one Bullet step, poses back to transforms
  void RaiseContacts();         // enter/stay/exit callbacks
  void Step(float dt);          // all three

  // Registration, called by the components.
  void Register(Collider& c);
  void Unregister(Collider& c);
  void MarkDirty(Collider& c);
  void Register(Rigidbody& b);
  void Unregister(Rigidbody& b);
  void MarkDirty(Rigidbody& b);
  // A body placed by hand (position or rotation written): Bullet has its pose already.
  void Teleported(Rigidbody& b);
  // Applies pending shape and body changes now.
  void RebuildDirty();

  // The registered rigid body a collider moves with, found up its hierarchy.
  static Rigidbody* FindBody(const Collider& c);
  // The collider behind a Bullet object (and child shape index for compound bodies).
  static Collider* ColliderOf(const btCollisionObject* object, int childIndex);
  // True for objects that stand for one collider (statics and triggers), false for bodies.
  static bool IsColliderObject(const btCollisionObject* object);

  // Static, solid colliders whose world AABB touches `box` on the given layers, in serial order.
  void CollectStaticColliders(const Bounds& box, uint32_t layerMask, std::vector<Collider*>& out) const;

  btDiscreteDynamicsWorld& bullet() { return *world_; }
  const std::vector<Collider*>& colliders() const { return colliders_; }
  const std::vector<Rigidbody*>& bodies() const { return bodies_; }

 private:
  void DetachCollider(Collider& c);
  void BuildOwnObject(Collider& c);
  void AddOwnObject(Collider& c);
  void RebuildBody(Rigidbody& b);
  Rigidbody* RegisteredBodyAbove(const Collider& c) const;
  static Rigidbody* FirstRegisteredBodyOf(const GameObject& go);
  void RemoveBodyFromWorld(Rigidbody& b);
  void ReleaseShape(Rigidbody& b);
  void AddBodyToWorld(Rigidbody& b);
  void RebindReparented();
  void PushCollider(Collider& c);
  // Sleeping bodies whose bounds meet [min, max] (grown by a contact margin).
  void WakeBodiesIn(const Vector3& min, const Vector3& max);
  void WakeBodiesAround(const btCollisionObject& object);
  void PushBody(Rigidbody& b);
  void ApplyPendingMoves(float dt);
  void WriteBack(Rigidbody& b);
  void RefilterAll();

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::unique_ptr<btOverlapFilterCallback> filter_;

  Vector3 gravity_{0, -9.81f, 0};
  std::array<uint32_t, 32> masks_;
  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  std::vector<uint8_t> wasActive_;
  uint32_t nextSerial_ = 0;
  bool structureDirty_ = false;
  ContactTracker contacts_;
};

}  // namespace engine
