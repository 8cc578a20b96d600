#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
// Bullet object tags: what a btCollisionObject stands for.
constexpr int kOwnerCollider = 1;
constexpr int kOwnerBody = 2;
// Flags in the user index, read by the pair filter.
constexpr int kFlagDynamic = 1;     // a dynamic body's solid shape
constexpr int kFlagBodyBacked = 2;  // a body, or a trigger that moves with one
constexpr int kFlagTrigger = 4;

// Contact solver passes per step: the game's engine uses six; Bullet's ten cost a third more.
constexpr int kSolverIterations = 6;

// Bodies come to rest after this long below the sleep speeds.
constexpr float kSleepDelay = 0.4f;
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;

// Touching surfaces combine their materials by averaging, as the game's engine does.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

// Layers decide through group and mask; beyond that, two shapes meet only when
// one of them can move: a dynamic body, or a trigger with any rigid body.
struct PairFilter final : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
      return false;
    const int f0 = static_cast<const btCollisionObject*>(p0->m_clientObject)->getUserIndex();
    const int f1 = static_cast<const btCollisionObject*>(p1->m_clientObject)->getUserIndex();
    if ((f0 | f1) & kFlagTrigger) return ((f0 | f1) & kFlagBodyBacked) != 0;
    return ((f0 | f1) & kFlagDynamic) != 0;
  }
};

int GroupOf(int layer) { return static_cast<int>(1u << std::clamp(layer, 0, 31)); }

bool IsUnder(const Collider& c, const Rigidbody& b) {
  for (Transform* t = c.transform(); t; t = t->parent())
    if (t == b.transform()) return true;
  return false;
}

// Records the transform's current world version (computing the world pose first,
// so the next change bumps it).
uint64_t SeeVersion(const Transform& t) {
  (void)t.localToWorldMatrix();
  return t.worldVersion();
}
}  // namespace

PhysicsWorld::PhysicsWorld() {
  masks_.fill(0xFFFFFFFFu);
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
  world_->setGravity(bt::ToBt(gravity_));
  world_->getDispatchInfo().m_deterministicOverlappingPairs = true;
  // Sleeping and static objects keep their bounds; whatever we move is updated by hand.
  world_->setForceUpdateAllAabbs(false);
  world_->getSolverInfo().m_solverMode &= ~SOLVER_RANDMIZE_ORDER;
  world_->getSolverInfo().m_numIterations = kSolverIterations;
  filter_ = std::make_unique<PairFilter>();
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  // Process-wide Bullet settings; every world sets the same values.
  gCalculateCombinedFrictionCallback = &AverageFriction;
  gCalculateCombinedRestitutionCallback = &AverageRestitution;
  gDeactivationTime = kSleepDelay;
}

PhysicsWorld::~PhysicsWorld() {
  for (Collider* c : colliders_) {
    if (c->object_ && c->object_->getBroadphaseHandle()) world_->removeCollisionObject(c->object_.get());
    c->registered_ = false;
    c->world_ = nullptr;
    c->body_ = nullptr;
  }
  for (Rigidbody* b : bodies_) {
    RemoveBodyFromWorld(*b);
    b->registered_ = false;
    b->world_ = nullptr;
  }
}

PhysicsWorld& PhysicsWorld::Current() { return Context::Current().Require<PhysicsWorld>(); }

void PhysicsWorld::SetGravity(const Vector3& g) {
  gravity_ = g;
  world_->setGravity(bt::ToBt(g));
  for (Rigidbody* b : bodies_) {
    if (b->useGravity_ && b->body_) b->body_->setGravity(bt::ToBt(g));
    if (b->body_) b->Wake();
  }
}

// ---- layers ---------------------------------------------------------------

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return;
  uint32_t before = masks_[a];
  if (ignore) {
    masks_[a] &= ~(1u << b);
    masks_[b] &= ~(1u << a);
  } else {
    masks_[a] |= 1u << b;
    masks_[b] |= 1u << a;
  }
  if (masks_[a] != before) RefilterAll();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return (masks_[a] & (1u << b)) == 0;
}

uint32_t PhysicsWorld::CollisionMask(int layer) const { return masks_[std::clamp(layer, 0, 31)]; }

// Bullet caches pairs, so a new filter means taking every object out and back in.
void PhysicsWorld::RefilterAll() {
  for (Collider* c : colliders_) c->builtLayer_ = -1;
  for (Rigidbody* b : bodies_) b->builtLayer_ = -1;
}

// ---- registration ---------------------------------------------------------

void PhysicsWorld::Register(Collider& c) {
  if (c.registered_) return;
  c.world_ = this;
  c.registered_ = true;
  if (c.serial_ == 0) c.serial_ = ++nextSerial_;
  c.dirty_ = true;
  colliders_.push_back(&c);
  structureDirty_ = true;
}

void PhysicsWorld::Unregister(Collider& c) {
  if (!c.registered_) return;
  DetachCollider(c);
  c.object_.reset();
  c.shape_.reset();
  std::erase(colliders_, &c);
  c.registered_ = false;
  // The exits run game code, so the world is consistent before they do.
  contacts_.ColliderRemoved(c);
}

void PhysicsWorld::MarkDirty(Collider& c) {
  c.dirty_ = true;
  structureDirty_ = true;
}

void PhysicsWorld::Register(Rigidbody& b) {
  if (b.registered_) return;
  b.world_ = this;
  b.registered_ = true;
  if (b.serial_ == 0) b.serial_ = ++nextSerial_;
  b.dirty_ = true;
  bodies_.push_back(&b);
  for (Collider* c : colliders_)
    if (IsUnder(*c, b)) c->dirty_ = true;
  structureDirty_ = true;
}

void PhysicsWorld::Unregister(Rigidbody& b) {
  if (!b.registered_) return;
  ReleaseShape(b);
  for (Collider* c : b.solids_) {
    c->body_ = nullptr;
    c->childIndex_ = -1;
    c->dirty_ = true;
  }
  for (Collider* c : b.triggers_) {
    c->body_ = nullptr;
    c->dirty_ = true;
  }
  b.solids_.clear();
  b.triggers_.clear();
  std::erase(bodies_, &b);
  b.registered_ = false;
  structureDirty_ = true;
}

void PhysicsWorld::MarkDirty(Rigidbody& b) {
  b.dirty_ = true;
  structureDirty_ = true;
}

Rigidbody* PhysicsWorld::FirstRegisteredBodyOf(const GameObject& go) {
  for (auto& comp : go.components())
    if (auto* b = dynamic_cast<Rigidbody*>(comp.get()); b && b->registered_) return b;
  return nullptr;
}

Rigidbody* PhysicsWorld::FindBody(const Collider& c) {
  // Every registered body of the collider's world is in its list, and the list is
  // short: matching it up the hierarchy spares a cast of every component on the way.
  if (c.world_) return c.world_->RegisteredBodyAbove(c);
  for (Transform* t = c.transform(); t; t = t->parent())
    if (Rigidbody* b = FirstRegisteredBodyOf(*t->gameObject())) return b;
  return nullptr;
}

Rigidbody* PhysicsWorld::RegisteredBodyAbove(const Collider& c) const {
  for (Transform* t = c.transform(); t; t = t->parent()) {
    Rigidbody* found = nullptr;
    for (Rigidbody* b : bodies_) {
      if (b->transform() != t) continue;
      // Two on one object: the first in component order, as a search of them would find.
      if (found) return FirstRegisteredBodyOf(*t->gameObject());
      found = b;
    }
    if (found) return found;
  }
  return nullptr;
}

bool PhysicsWorld::IsColliderObject(const btCollisionObject* object) {
  return object && object->getUserIndex2() == kOwnerCollider;
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) {
  if (!object) return nullptr;
  if (object->getUserIndex2() == kOwnerCollider) return static_cast<Collider*>(object->getUserPointer());
  if (object->getUserIndex2() != kOwnerBody) return nullptr;
  auto* b = static_cast<Rigidbody*>(object->getUserPointer());
  if (b->solids_.size() == 1) return b->solids_[0];
  if (childIndex < 0 || childIndex >= static_cast<int>(b->solids_.size())) return nullptr;
  return b->solids_[static_cast<size_t>(childIndex)];
}

// ---- building -------------------------------------------------------------

// Takes the collider out of Bullet and out of the body it belonged to.
void PhysicsWorld::DetachCollider(Collider& c) {
  if (c.object_ && c.object_->getBroadphaseHandle()) {
    // What rested on a removed collider must fall.
    if (c.object_->hasContactResponse()) WakeBodiesAround(*c.object_);
    world_->removeCollisionObject(c.object_.get());
  }
  Rigidbody* owner = c.body_;
  if (owner) {
    if (c.childIndex_ >= 0) {
      // The body's shape points at this collider's: rebuild it before Bullet sees it again.
      ReleaseShape(*owner);
      std::erase(owner->solids_, &c);
      MarkDirty(*owner);
    } else {
      std::erase(owner->triggers_, &c);
    }
  }
  c.body_ = nullptr;
  c.childIndex_ = -1;
}

void PhysicsWorld::RebuildDirty() {
  if (!structureDirty_) return;
  structureDirty_ = false;
  for (size_t i = 0; i < colliders_.size(); ++i) {
    Collider& c = *colliders_[i];
    if (!c.dirty_) continue;
    c.dirty_ = false;
    DetachCollider(c);
    Rigidbody* owner = FindBody(c);
    c.body_ = owner;
    c.seenHierarchy_ = c.transform()->hierarchyVersion();
    if (owner && !c.isTrigger_) {
      auto at = std::lower_bound(owner->solids_.begin(), owner->solids_.end(), &c,
                                 [](const Collider* x, const Collider* y) { return x->serial_ < y->serial_; });
      owner->solids_.insert(at, &c);
      c.childIndex_ = 0;
      owner->dirty_ = true;
      continue;
    }
    if (owner) owner->triggers_.push_back(&c);
    BuildOwnObject(c);
  }
  for (Rigidbody* b : bodies_)
    if (b->dirty_) RebuildBody(*b);
  structureDirty_ = false;
}

void PhysicsWorld::BuildOwnObject(Collider& c) {
  c.object_.reset();
  c.shape_ = c.CreateShape(c.absScale());
  c.builtScale_ = c.absScale();
  c.object_ = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *c.object_;
  o.setCollisionShape(c.shape_.get());
  o.setUserPointer(&c);
  o.setUserIndex2(kOwnerCollider);
  o.setUserIndex((c.isTrigger_ ? kFlagTrigger : 0) | (c.body_ ? kFlagBodyBacked : 0));
  o.setFriction(c.material_.dynamicFriction);
  o.setRestitution(c.material_.bounciness);
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (c.isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o.setCollisionFlags(flags);
  // Triggers keep looking for what enters them; solid statics rest until something hits them.
  o.forceActivationState(c.isTrigger_ ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  o.setWorldTransform(bt::Pose(c.worldCenter(), c.worldRotation()));
  AddOwnObject(c);
}

void PhysicsWorld::AddOwnObject(Collider& c) {
  int layer = c.gameObject()->layer();
  world_->addCollisionObject(c.object_.get(), GroupOf(layer), static_cast<int>(masks_[static_cast<size_t>(layer)]));
  c.object_->forceActivationState(c.isTrigger_ ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  c.builtLayer_ = layer;
  c.seenVersion_ = SeeVersion(*c.transform());
}

void PhysicsWorld::RemoveBodyFromWorld(Rigidbody& b) {
  if (!b.inWorld_) return;
  world_->removeRigidBody(b.body_.get());
  b.inWorld_ = false;
}

// Out of the world and off its colliders' shapes, which may be about to go.
void PhysicsWorld::ReleaseShape(Rigidbody& b) {
  RemoveBodyFromWorld(b);
  btCompoundShape& compound = *b.compound_;
  while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
  b.body_->setCollisionShape(&compound);
}

void PhysicsWorld::RebuildBody(Rigidbody& b) {
  b.dirty_ = false;
  ReleaseShape(b);
  btCompoundShape& compound = *b.compound_;
  Transform& t = *b.transform();
  const Vector3 bodyPos = t.position();
  const Quaternion bodyRot = t.rotation();
  const Quaternion inv = glm::inverse(bodyRot);
  btCollisionShape* shape = &compound;
  for (size_t i = 0; i < b.solids_.size(); ++i) {
    Collider& c = *b.solids_[i];
    c.shape_ = c.CreateShape(c.absScale());
    c.builtScale_ = c.absScale();
    c.childIndex_ = static_cast<int>(i);
    c.relPosition_ = inv * (c.worldCenter() - bodyPos);
    c.relRotation_ = inv * c.worldRotation();
    c.seenVersion_ = SeeVersion(*c.transform());
  }
  // One centred collider on the body's own object is used as it is: no compound to walk.
  const bool direct = b.solids_.size() == 1 && b.solids_[0]->gameObject() == b.gameObject() &&
                      b.solids_[0]->center_ == Vector3(0);
  if (direct) {
    shape = b.solids_[0]->shape_.get();
  } else {
    for (Collider* c : b.solids_) compound.addChildShape(bt::Pose(c->relPosition_, c->relRotation_), c->shape_.get());
    compound.recalculateLocalAabb();
  }
  btRigidBody& body = *b.body_;
  body.setCollisionShape(shape);
  btVector3 inertia(0, 0, 0);
  const float mass = std::max(b.mass_, 1e-7f);
  if (!b.kinematic_) {
    if (b.solids_.empty()) {
      inertia = btVector3(1, 1, 1) * (mass / 6.0f);
    } else {
      shape->calculateLocalInertia(mass, inertia);
    }
  }
  body.setMassProps(b.kinematic_ ? 0.0f : mass, inertia);
  int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (b.kinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body.setCollisionFlags(flags);
  body.updateInertiaTensor();
  if (!b.solids_.empty()) {
    body.setFriction(b.solids_[0]->material_.dynamicFriction);
    body.setRestitution(b.solids_[0]->material_.bounciness);
  }
  body.setDamping(0, 0);
  // No gyroscopic term: spinning boxes keep their axis as in the game's engine, and it is cheaper.
  body.setFlags(body.getFlags() & ~(BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_WORLD |
                                    BT_ENABLE_GYROSCOPIC_FORCE_EXPLICIT));
  body.setSleepingThresholds(kSleepLinear, kSleepAngular);
  body.setWorldTransform(bt::Pose(bodyPos, bodyRot));
  body.setInterpolationWorldTransform(body.getWorldTransform());
  // Fast bodies sweep their motion so they do not pass through thin walls.
  if (!b.kinematic_ && !b.solids_.empty()) {
    btVector3 mn, mx;
    shape->getAabb(btTransform::getIdentity(), mn, mx);
    btVector3 size = mx - mn;
    float smallest = std::min({size.x(), size.y(), size.z()}) * 0.5f;
    body.setCcdMotionThreshold(smallest);
    body.setCcdSweptSphereRadius(smallest * 0.8f);
  } else {
    body.setCcdMotionThreshold(0);
  }
  body.setUserPointer(&b);
  body.setUserIndex2(kOwnerBody);
  body.setUserIndex(kFlagBodyBacked | (b.kinematic_ || b.solids_.empty() ? 0 : kFlagDynamic));
  AddBodyToWorld(b);
  b.ApplyFactors();
}

void PhysicsWorld::AddBodyToWorld(Rigidbody& b) {
  btRigidBody& body = *b.body_;
  const int layer = b.gameObject()->layer();
  if (b.useGravity_) {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
  } else {
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  }
  world_->addRigidBody(&body, GroupOf(layer), static_cast<int>(masks_[static_cast<size_t>(layer)]));
  body.setGravity(b.useGravity_ ? bt::ToBt(gravity_) : btVector3(0, 0, 0));
  if (b.kinematic_) {
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else if (body.getActivationState() == DISABLE_DEACTIVATION || body.getActivationState() == ISLAND_SLEEPING) {
    body.forceActivationState(ACTIVE_TAG);
    body.setDeactivationTime(0);
  }
  b.inWorld_ = true;
  b.builtLayer_ = layer;
  b.seenVersion_ = SeeVersion(*b.transform());
}

// ---- the step -------------------------------------------------------------

void PhysicsWorld::Prepare() {
  RebindReparented();
  RebuildDirty();
  for (size_t i = 0; i < colliders_.size(); ++i)
    if (colliders_[i]->object_) PushCollider(*colliders_[i]);
  for (size_t i = 0; i < bodies_.size(); ++i) PushBody(*bodies_[i]);
  RebuildDirty();
}

// A collider whose hierarchy changed since it was bound may have a different
// body above it now (or none): rebuild it where it now belongs.
void PhysicsWorld::RebindReparented() {
  for (Collider* c : colliders_) {
    const uint64_t h = c->transform()->hierarchyVersion();
    if (h == c->seenHierarchy_) continue;
    c->seenHierarchy_ = h;
    if (FindBody(*c) != c->body_) MarkDirty(*c);
  }
}

void PhysicsWorld::PushCollider(Collider& c) {
  if (c.gameObject()->layer() != c.builtLayer_) {
    world_->removeCollisionObject(c.object_.get());
    AddOwnObject(c);
  }
  const uint64_t v = SeeVersion(*c.transform());
  if (v == c.seenVersion_) return;
  c.seenVersion_ = v;
  if (c.absScale() != c.builtScale_) {
    MarkDirty(c);
    return;
  }
  // Bullet leaves sleeping bodies where they were when their ground moves:
  // wake what touched the collider before the move and what it meets after.
  const bool solid = c.object_->hasContactResponse();
  if (solid) WakeBodiesAround(*c.object_);
  c.object_->setWorldTransform(bt::Pose(c.worldCenter(), c.worldRotation()));
  world_->updateSingleAabb(c.object_.get());
  if (solid) WakeBodiesAround(*c.object_);
}

void PhysicsWorld::WakeBodiesAround(const btCollisionObject& object) {
  if (!object.getCollisionShape()) return;
  btVector3 min, max;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
  WakeBodiesIn(bt::FromBt(min), bt::FromBt(max));
}

void PhysicsWorld::WakeBodiesIn(const Vector3& lo, const Vector3& hi) {
  constexpr float kMargin = 0.05f;
  const btVector3 min = bt::ToBt(lo - Vector3(kMargin)), max = bt::ToBt(hi + Vector3(kMargin));
  for (Rigidbody* b : bodies_) {
    if (!b->inWorld_ || b->kinematic_ || b->body_->isActive()) continue;
    btVector3 bmin, bmax;
    b->body_->getAabb(bmin, bmax);
    if (TestAabbAgainstAabb2(min, max, bmin, bmax)) b->Wake();
  }
}

void PhysicsWorld::PushBody(Rigidbody& b) {
  if (!b.inWorld_) return;
  if (b.gameObject()->layer() != b.builtLayer_) {
    RemoveBodyFromWorld(b);
    AddBodyToWorld(b);
  }
  Transform& t = *b.transform();
  const uint64_t v = SeeVersion(t);
  bool moved = v != b.seenVersion_;
  if (moved) {
    b.seenVersion_ = v;
    b.body_->setWorldTransform(bt::Pose(t.position(), t.rotation()));
    b.body_->setInterpolationWorldTransform(b.body_->getWorldTransform());
    b.Wake();
  }
  // Children moved or rescaled inside the body change its shape.
  const Quaternion inv = glm::inverse(t.rotation());
  for (Collider* c : b.solids_) {
    const uint64_t cv = SeeVersion(*c->transform());
    if (cv == c->seenVersion_) continue;
    c->seenVersion_ = cv;
    Vector3 relPos = inv * (c->worldCenter() - t.position());
    Quaternion relRot = inv * c->worldRotation();
    if (c->absScale() != c->builtScale_ ||
        (b.compound_->getNumChildShapes() > 0 && (Distance(relPos, c->relPosition_) > 1e-5f ||
                                                  std::abs(glm::dot(relRot, c->relRotation_)) < 1 - 1e-6f))) {
      MarkDirty(b);
    }
  }
  if (moved && b.inWorld_) world_->updateSingleAabb(b.body_.get());
}

void PhysicsWorld::ApplyPendingMoves(float dt) {
  for (Rigidbody* b : bodies_) {
    if (!b->inWorld_ || !b->kinematic_) continue;
    btRigidBody& body = *b->body_;
    if (!b->pendingMove_) {
      body.setLinearVelocity(btVector3(0, 0, 0));
      body.setAngularVelocity(btVector3(0, 0, 0));
      continue;
    }
    const Vector3 target = *b->pendingMove_;
    b->pendingMove_.reset();
    const Vector3 from = bt::FromBt(body.getWorldTransform().getOrigin());
    body.setLinearVelocity(bt::ToBt((target - from) / dt));
    btTransform pose = body.getWorldTransform();
    pose.setOrigin(bt::ToBt(target));
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    b->transform()->SetPosition(target);
    b->seenVersion_ = SeeVersion(*b->transform());
    world_->updateSingleAabb(&body);
  }
}

void PhysicsWorld::Simulate(float dt) {
  if (dt <= 0) return;
  ApplyPendingMoves(dt);
  wasActive_.assign(bodies_.size(), 0);
  for (size_t i = 0; i < bodies_.size(); ++i) {
    Rigidbody& b = *bodies_[i];
    if (!b.inWorld_) continue;
    btRigidBody& body = *b.body_;
    if (!b.kinematic_ && body.isActive()) {
      body.setLinearVelocity(body.getLinearVelocity() * (1.0f / (1.0f + b.drag * dt)));
      body.setAngularVelocity(body.getAngularVelocity() * (1.0f / (1.0f + b.angularDrag * dt)));
    }
    wasActive_[i] = body.isActive() ? 1 : 0;
    b.preStepVelocity_ = b.velocity();
  }
  world_->stepSimulation(dt, 0, dt);
  for (size_t i = 0; i < bodies_.size(); ++i) {
    Rigidbody& b = *bodies_[i];
    if (b.inWorld_ && !b.kinematic_ && (wasActive_[i] || b.body_->isActive())) WriteBack(b);
  }
}

void PhysicsWorld::WriteBack(Rigidbody& b) {
  const btTransform& pose = b.body_->getWorldTransform();
  Transform& t = *b.transform();
  t.SetPositionAndRotation(bt::FromBt(pose.getOrigin()), bt::FromBt(pose.getRotation()));
  b.seenVersion_ = SeeVersion(t);
  for (Collider* c : b.solids_) c->seenVersion_ = SeeVersion(*c->transform());
  for (Collider* c : b.triggers_) {
    if (!c->object_) continue;
    c->object_->setWorldTransform(bt::Pose(c->worldCenter(), c->worldRotation()));
    world_->updateSingleAabb(c->object_.get());
    c->seenVersion_ = SeeVersion(*c->transform());
  }
}

void PhysicsWorld::RaiseContacts() { contacts_.Update(*dispatcher_); }

void PhysicsWorld::Step(float dt) {
  Prepare();
  Simulate(dt);
  RaiseContacts();
}

// ---- queries used by the rope ----------------------------------------------

void PhysicsWorld::CollectStaticColliders(const Bounds& box, uint32_t layerMask, std::vector<Collider*>& out) const {
  struct Collect final : btBroadphaseAabbCallback {
    std::vector<Collider*>* out;
    uint32_t mask;
    bool process(const btBroadphaseProxy* proxy) override {
      auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      if (o->getUserIndex2() != kOwnerCollider) return true;
      auto* c = static_cast<Collider*>(o->getUserPointer());
      if (c->isTrigger() || c->body_ || !(mask & (1u << c->gameObject()->layer()))) return true;
      out->push_back(c);
      return true;
    }
  } cb;
  out.clear();
  cb.out = &out;
  cb.mask = layerMask;
  broadphase_->aabbTest(bt::ToBt(box.min()), bt::ToBt(box.max()), cb);
  std::sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) { return a->serial_ < b->serial_; });
}

}  // namespace engine
