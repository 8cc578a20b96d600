/*
 * Mirrors the scene's colliders and rigid bodies into a Bullet world, steps it, and copies the
 * results back. Registering or changing a component only marks it dirty; RebuildDirty later
 * creates the Bullet objects, colliders first so that each body's list of solid shapes is complete
 * before the body is built. A solid collider under a body becomes part of that body's shape, while
 * triggers and colliders without a body get an object of their own. World versions stored in
 * seenVersion tell a transform changed by the game from one written here. A step must run Prepare,
 * Simulate and RaiseContacts in that order.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <optional>

#include "engine/core/Assert.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
// Bullet object tags: what a btCollisionObject stands for.
constexpr int kOwnerCollider = 1;
// The tag sits in user index 2 and says which type the object's user pointer may be cast to, so
// tag and pointer must be set together.
constexpr int kOwnerBody = 2;
// Flags in the user index, read by the pair filter.
constexpr int kFlagDynamic = 1;     // a dynamic body's solid shape
constexpr int kFlagBodyBacked = 2;  // a body, or a trigger that moves with one
constexpr int kFlagTrigger = 4;

// Contact solver passes per step: the engine the game was first made on uses six; Bullet's ten cost a third more.
constexpr int kSolverIterations = 6;

// Bodies come to rest after this long below the sleep speeds.
constexpr float kSleepDelay = 0.4f;
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;

// Touching surfaces combine their materials by averaging, as the engine the game was first made on does.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  // Friction of 0.6 against 0.2 gives 0.4; Bullet's own rule multiplies and would give 0.12.
  return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

// Layers decide through group and mask; beyond that, two shapes meet only when
// one of them can move: a dynamic body, or a trigger with any rigid body.
struct PairFilter final : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    // Both directions must agree: each object's group bit has to be present in the other's mask.
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
      return false;
    const int f0 = static_cast<const btCollisionObject*>(p0->m_clientObject)->getUserIndex();
    const int f1 = static_cast<const btCollisionObject*>(p1->m_clientObject)->getUserIndex();
    // Triggers are settled first and need no dynamic partner. A trigger without a body (4) against
    // a kinematic body (2) gives 6, which has the body bit, so they pair; the same trigger against
    // a static collider (0) gives 4, so they do not.
    if ((f0 | f1) & kFlagTrigger) return ((f0 | f1) & kFlagBodyBacked) != 0;
    // Two solids need at least one dynamic side: kinematic (2) against static (0) is dropped,
    // dynamic (3) against static is kept.
    return ((f0 | f1) & kFlagDynamic) != 0;
  }
};

// One bit per layer, so layer 8 gives 256. The shift is done unsigned because layer 31 lands on
// the sign bit of the int that Bullet takes.
int GroupOf(int layer) { return static_cast<int>(1u << std::clamp(layer, 0, 31)); }

// The walk starts at the collider's own transform, so a collider on the same object as the body
// counts as under it.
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
  // Each part is handed to the next as a raw pointer, so the configuration, dispatcher, broadphase
  // and solver must exist before the world and outlive it.
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
  world_->setGravity(bt::ToBt(gravity_));
  // Pairs are handled in a sorted order, not in the order the pair cache happens to hold them, so
  // equal inputs give equal results. Turning off the solver's random constraint order below serves
  // the same end.
  world_->getDispatchInfo().m_deterministicOverlappingPairs = true;
  // Sleeping and static objects keep their bounds; whatever we move is updated by hand.
  world_->setForceUpdateAllAabbs(false);
  world_->getSolverInfo().m_solverMode &= ~SOLVER_RANDMIZE_ORDER;
  world_->getSolverInfo().m_numIterations = kSolverIterations;
  filter_ = std::make_unique<PairFilter>();
  // The filter is consulted when a pair is created, so it has to be in place before the first
  // object is added.
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  // Process-wide Bullet settings; every world sets the same values.
  gCalculateCombinedFrictionCallback = &AverageFriction;
  gCalculateCombinedRestitutionCallback = &AverageRestitution;
  gDeactivationTime = kSleepDelay;
}

// Components may outlive the world. They are taken out while Bullet still exists, and clearing
// their registered flag makes a later Unregister return at once instead of reaching into a dead
// world.
PhysicsWorld::~PhysicsWorld() {
  for (Collider* c : colliders_) {
    if (c->physics_.object && c->physics_.object->getBroadphaseHandle())
      world_->removeCollisionObject(c->physics_.object.get());
    c->physics_.registered = false;
    c->physics_.world = nullptr;
    c->physics_.body = nullptr;
  }
  for (Rigidbody* b : bodies_) {
    RemoveBodyFromWorld(*b);
    b->physics_.registered = false;
    b->physics_.world = nullptr;
  }
}

PhysicsWorld& PhysicsWorld::Current() { return Context::Current().Require<PhysicsWorld>(); }

void PhysicsWorld::SetGravity(const Vector3& g) {
  gravity_ = g;
  world_->setGravity(bt::ToBt(g));
  // Bullet's world setter passes new gravity on to active bodies only, so sleeping ones are given
  // it here. Each body is then woken, or a resting one would not react to the change.
  for (Rigidbody* b : bodies_) {
    if (b->useGravity() && b->bulletBody()) b->bulletBody()->setGravity(bt::ToBt(g));
    if (b->bulletBody()) b->Wake();
  }
}

// ---- layers ---------------------------------------------------------------

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return;
  // The matrix is kept symmetric, so comparing row a alone shows whether anything changed.
  // Ignoring layers 8 and 9 clears bit 9 of row 8 and bit 8 of row 9; doing it again changes
  // nothing and skips the refilter.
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
  // Layers outside 0 to 31 are reported as not ignored, matching the setter, which leaves them
  // alone.
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return (masks_[a] & (1u << b)) == 0;
}

uint32_t PhysicsWorld::CollisionMask(int layer) const { return masks_[std::clamp(layer, 0, 31)]; }

// Bullet caches pairs, so a new filter means taking every object out and back in.
void PhysicsWorld::RefilterAll() {
  // No layer from 0 to 31 equals -1, so the next Prepare sees a layer change on each object and
  // adds it again with the new mask. Until then the old filtering stays in force.
  for (Collider* c : colliders_) c->physics_.builtLayer = -1;
  for (Rigidbody* b : bodies_) b->physics_.builtLayer = -1;
}

// ---- registration ---------------------------------------------------------

void PhysicsWorld::Register(Collider& c) {
  if (c.physics_.registered) return;
  c.physics_.world = this;
  c.physics_.registered = true;
  // The serial survives unregistering, so a collider that is disabled and enabled again keeps its
  // place wherever serials decide the order, though it moves to the end of colliders_.
  if (c.physics_.serial == 0) c.physics_.serial = ++nextSerial_;
  c.physics_.dirty = true;
  colliders_.push_back(&c);
  structureDirty_ = true;
}

void PhysicsWorld::Unregister(Collider& c) {
  if (!c.physics_.registered) return;
  // Detaching comes before the resets: it still reads the Bullet object, and a body's shape may
  // point at the shape about to be freed.
  DetachCollider(c);
  c.physics_.object.reset();
  c.physics_.shape.reset();
  std::erase(colliders_, &c);
  c.physics_.registered = false;
  // The exits run game code, so the world is consistent before they do.
  contacts_.ColliderRemoved(c);
}

void PhysicsWorld::MarkDirty(Collider& c) {
  c.physics_.dirty = true;
  structureDirty_ = true;
}

void PhysicsWorld::Register(Rigidbody& b) {
  if (b.physics_.registered) return;
  b.physics_.world = this;
  b.physics_.registered = true;
  if (b.physics_.serial == 0) b.physics_.serial = ++nextSerial_;
  b.physics_.dirty = true;
  bodies_.push_back(&b);
  // A new body may take over colliders that were static or belonged to a body further up. Marking
  // them dirty makes RebuildDirty look up their owner again.
  for (Collider* c : colliders_)
    if (IsUnder(*c, b)) c->physics_.dirty = true;
  structureDirty_ = true;
}

void PhysicsWorld::Unregister(Rigidbody& b) {
  if (!b.physics_.registered) return;
  // The body lets go of its colliders' shapes first. The colliders stay registered and dirty, so
  // the next rebuild gives them to a body further up or makes them objects of their own.
  ReleaseShape(b);
  for (Collider* c : b.physics_.solids) {
    c->physics_.body = nullptr;
    c->physics_.childIndex = -1;
    c->physics_.dirty = true;
  }
  for (Collider* c : b.physics_.triggers) {
    c->physics_.body = nullptr;
    c->physics_.dirty = true;
  }
  b.physics_.solids.clear();
  b.physics_.triggers.clear();
  std::erase(bodies_, &b);
  b.physics_.registered = false;
  structureDirty_ = true;
}

void PhysicsWorld::Teleported(Rigidbody& b) {
  if (!b.physics_.inWorld) return;
  // Recording the version keeps the next PushBody from taking this placement for a fresh move and
  // applying it again.
  b.physics_.seenVersion = SeeVersion(*b.transform());
  world_->updateSingleAabb(b.bulletBody());
}

void PhysicsWorld::MarkDirty(Rigidbody& b) {
  b.physics_.dirty = true;
  structureDirty_ = true;
}

Rigidbody* PhysicsWorld::FirstRegisteredBodyOf(const GameObject& go) {
  for (auto& comp : go.components())
    if (auto* b = dynamic_cast<Rigidbody*>(comp.get()); b && b->physics_.registered) return b;
  return nullptr;
}

Rigidbody* PhysicsWorld::FindBody(const Collider& c) {
  // Every registered body of the collider's world is in its list, and the list is
  // short: matching it up the hierarchy spares a cast of every component on the way.
  if (c.physics_.world) return c.physics_.world->RegisteredBodyAbove(c);
  for (Transform* t = c.transform(); t; t = t->parent())
    if (Rigidbody* b = FirstRegisteredBodyOf(*t->gameObject())) return b;
  return nullptr;
}

// Climbs from the collider outwards, so the nearest body wins over one further up. At each level
// the scan goes on after a match, because a second body on the same object changes how the choice
// is made.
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
  // A body with one solid answers for whatever index is passed, since its shape may be used
  // directly, without a compound whose children could be numbered.
  if (b->physics_.solids.size() == 1) return b->physics_.solids[0];
  // With several solids, child shapes were added in the order of this list, so the compound's
  // child index is also the index here.
  if (childIndex < 0 || childIndex >= static_cast<int>(b->physics_.solids.size())) return nullptr;
  return b->physics_.solids[static_cast<size_t>(childIndex)];
}

// ---- building -------------------------------------------------------------

// Takes the collider out of Bullet and out of the body it belonged to.
void PhysicsWorld::DetachCollider(Collider& c) {
  // An object has a broadphase handle only while it is in the world, so this also covers one that
  // was built but already taken out.
  if (c.physics_.object && c.physics_.object->getBroadphaseHandle()) {
    // What rested on a removed collider must fall.
    if (c.physics_.object->hasContactResponse()) WakeBodiesAround(*c.physics_.object);
    world_->removeCollisionObject(c.physics_.object.get());
  }
  Rigidbody* owner = c.physics_.body;
  if (owner) {
    // An index of zero or more marks a solid that is part of the body's shape; triggers keep -1
    // and can leave without a rebuild of the body.
    if (c.physics_.childIndex >= 0) {
      // The body's shape points at this collider's: rebuild it before Bullet sees it again.
      ReleaseShape(*owner);
      std::erase(owner->physics_.solids, &c);
      MarkDirty(*owner);
    } else {
      std::erase(owner->physics_.triggers, &c);
    }
  }
  c.physics_.body = nullptr;
  c.physics_.childIndex = -1;
}

void PhysicsWorld::RebuildDirty() {
  if (!structureDirty_) return;
  structureDirty_ = false;
  for (size_t i = 0; i < colliders_.size(); ++i) {
    Collider& c = *colliders_[i];
    if (!c.physics_.dirty) continue;
    c.physics_.dirty = false;
    DetachCollider(c);
    Rigidbody* owner = FindBody(c);
    // The owner is set before BuildOwnObject runs, which reads it to flag a trigger as moving with
    // a body.
    c.physics_.body = owner;
    c.physics_.seenHierarchy = c.transform()->hierarchyVersion();
    if (owner && !c.isTrigger()) {
      // Solids stay sorted by serial, so the child order does not depend on the order of
      // rebuilding. With serials 2 and 7 in the list, 5 goes between them.
      auto at = std::lower_bound(
          owner->physics_.solids.begin(), owner->physics_.solids.end(), &c,
          [](const Collider* x, const Collider* y) { return x->physics_.serial < y->physics_.serial; });
      owner->physics_.solids.insert(at, &c);
      // Zero is a placeholder that marks the collider as solid; RebuildBody assigns the real index
      // once the list is complete.
      c.physics_.childIndex = 0;
      owner->physics_.dirty = true;
      continue;
    }
    if (owner) owner->physics_.triggers.push_back(&c);
    BuildOwnObject(c);
  }
  // Bodies come after all colliders, because detaching and inserting above can dirty a body more
  // than once and it should be built once from the final list.
  for (Rigidbody* b : bodies_)
    if (b->physics_.dirty) RebuildBody(*b);
  // DetachCollider sets the flag again through MarkDirty while the loop runs. Those bodies have
  // just been rebuilt, so the flag is cleared a second time.
  structureDirty_ = false;
}

namespace {
void CheckScale(const Collider& c) {
  ENGINE_ASSERT(IsFinite(c.absScale()),
                "a collider's scale is not finite: find what wrote NaN or infinity into its transform or a parent's");
}
}  // namespace

void PhysicsWorld::BuildOwnObject(Collider& c) {
  CheckScale(c);
  // The old object points at the old shape, so it goes before the shape is replaced.
  c.physics_.object.reset();
  c.physics_.shape = c.CreateShape(c.absScale());
  c.physics_.builtScale = c.absScale();
  c.physics_.object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *c.physics_.object;
  o.setCollisionShape(c.physics_.shape.get());
  o.setUserPointer(&c);
  o.setUserIndex2(kOwnerCollider);
  o.setUserIndex((c.isTrigger() ? kFlagTrigger : 0) | (c.physics_.body ? kFlagBodyBacked : 0));
  o.setFriction(c.material().dynamicFriction);
  o.setRestitution(c.material().bounciness);
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (c.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o.setCollisionFlags(flags);
  // Triggers keep looking for what enters them; solid statics rest until something hits them.
  o.forceActivationState(c.isTrigger() ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  o.setWorldTransform(bt::Pose(c.worldCenter(), c.worldRotation()));
  AddOwnObject(c);
}

void PhysicsWorld::AddOwnObject(Collider& c) {
  int layer = c.gameObject()->layer();
  world_->addCollisionObject(c.physics_.object.get(), GroupOf(layer),
                             static_cast<int>(masks_[static_cast<size_t>(layer)]));
  c.physics_.object->forceActivationState(c.isTrigger() ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  c.physics_.builtLayer = layer;
  c.physics_.seenVersion = SeeVersion(*c.transform());
}

void PhysicsWorld::RemoveBodyFromWorld(Rigidbody& b) {
  if (!b.physics_.inWorld) return;
  world_->removeRigidBody(b.bulletBody());
  b.physics_.inWorld = false;
}

// Out of the world and off its colliders' shapes, which may be about to go.
void PhysicsWorld::ReleaseShape(Rigidbody& b) {
  RemoveBodyFromWorld(b);
  // Children are taken from the end because Bullet fills a gap with the last child; removing the
  // last one moves nothing.
  btCompoundShape& compound = b.compoundShape();
  while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
  // The body may have been using a collider's shape directly. Pointing it at its own emptied
  // compound leaves no pointer to a shape that is about to be freed.
  b.bulletBody()->setCollisionShape(&compound);
}

void PhysicsWorld::RebuildBody(Rigidbody& b) {
  b.physics_.dirty = false;
  // The body stays out of the world while its shape, mass and flags change, and AddBodyToWorld
  // puts it back at the end.
  ReleaseShape(b);
  btCompoundShape& compound = b.compoundShape();
  Transform& t = *b.transform();
  const Vector3 bodyPos = t.position();
  const Quaternion bodyRot = t.rotation();
  const Quaternion inv = glm::inverse(bodyRot);
  btCollisionShape* shape = &compound;
  for (size_t i = 0; i < b.physics_.solids.size(); ++i) {
    Collider& c = *b.physics_.solids[i];
    CheckScale(c);
    c.physics_.shape = c.CreateShape(c.absScale());
    c.physics_.builtScale = c.absScale();
    c.physics_.childIndex = static_cast<int>(i);
    // The pose is in the body's frame: an unrotated body at (10, 0, 0) with a collider centre at
    // (10, 2, 0) stores (0, 2, 0). Scale is left out because it is already built into the shape.
    c.physics_.relPosition = inv * (c.worldCenter() - bodyPos);
    c.physics_.relRotation = inv * c.worldRotation();
    c.physics_.seenVersion = SeeVersion(*c.transform());
  }
  // One centred collider on the body's own object is used as it is: no compound to walk.
  const bool direct = b.physics_.solids.size() == 1 && b.physics_.solids[0]->gameObject() == b.gameObject() &&
                      b.physics_.solids[0]->center() == Vector3(0);
  if (direct) {
    shape = b.physics_.solids[0]->physics_.shape.get();
  } else {
    for (Collider* c : b.physics_.solids)
      compound.addChildShape(bt::Pose(c->physics_.relPosition, c->physics_.relRotation), c->physics_.shape.get());
    compound.recalculateLocalAabb();
  }
  btRigidBody& body = *b.bulletBody();
  body.setCollisionShape(shape);
  btVector3 inertia(0, 0, 0);
  // Bullet reads a mass of zero as immovable, so a dynamic body gets at least a tiny mass.
  const float mass = std::max(b.mass(), 1e-7f);
  if (!b.isKinematic()) {
    if (b.physics_.solids.empty()) {
      // With no solids there is no shape to derive inertia from, so the body turns like a solid
      // unit cube: a mass of 3 gives 0.5 on each axis.
      inertia = btVector3(1, 1, 1) * (mass / 6.0f);
    } else {
      shape->calculateLocalInertia(mass, inertia);
    }
  }
  body.setMassProps(b.isKinematic() ? 0.0f : mass, inertia);
  // Setting a mass of zero makes Bullet mark the body static, so both flags are cleared after that
  // call and a kinematic body ends up with the kinematic flag alone.
  int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (b.isKinematic()) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body.setCollisionFlags(flags);
  body.updateInertiaTensor();
  if (!b.physics_.solids.empty()) {
    // A body has a single material in Bullet, so with several solids the one with the lowest
    // serial decides.
    body.setFriction(b.physics_.solids[0]->material().dynamicFriction);
    body.setRestitution(b.physics_.solids[0]->material().bounciness);
  }
  // Simulate applies drag itself before each step; damping here would slow the body twice.
  body.setDamping(0, 0);
  // No gyroscopic term: spinning boxes keep their axis as in the engine the game was first made on, and it is
  // cheaper.
  body.setFlags(body.getFlags() & ~(BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_WORLD |
                                    BT_ENABLE_GYROSCOPIC_FORCE_EXPLICIT));
  body.setSleepingThresholds(kSleepLinear, kSleepAngular);
  body.setWorldTransform(bt::Pose(bodyPos, bodyRot));
  body.setInterpolationWorldTransform(body.getWorldTransform());
  // Fast bodies sweep their motion so they do not pass through thin walls.
  if (!b.isKinematic() && !b.physics_.solids.empty()) {
    btVector3 mn, mx;
    shape->getAabb(btTransform::getIdentity(), mn, mx);
    btVector3 size = mx - mn;
    // Half the thinnest side is the distance a body may move in one step before it is swept.
    // Bounds of 1 by 2 by 4 give a threshold of 0.5 and a swept sphere of radius 0.4, which fits
    // inside the shape.
    float smallest = std::min({size.x(), size.y(), size.z()}) * 0.5f;
    body.setCcdMotionThreshold(smallest);
    body.setCcdSweptSphereRadius(smallest * 0.8f);
  } else {
    // A threshold of zero turns the sweep off.
    body.setCcdMotionThreshold(0);
  }
  body.setUserPointer(&b);
  body.setUserIndex2(kOwnerBody);
  body.setUserIndex(kFlagBodyBacked | (b.isKinematic() || b.physics_.solids.empty() ? 0 : kFlagDynamic));
  AddBodyToWorld(b);
  b.ApplyFactors();
}

void PhysicsWorld::AddBodyToWorld(Rigidbody& b) {
  btRigidBody& body = *b.bulletBody();
  const int layer = b.gameObject()->layer();
  // The flag has to be right before addRigidBody, which hands the world's gravity to bodies that
  // do not carry it.
  if (b.useGravity()) {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
  } else {
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  }
  world_->addRigidBody(&body, GroupOf(layer), static_cast<int>(masks_[static_cast<size_t>(layer)]));
  body.setGravity(b.useGravity() ? bt::ToBt(gravity_) : btVector3(0, 0, 0));
  if (b.isKinematic()) {
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else if (body.getActivationState() == DISABLE_DEACTIVATION || body.getActivationState() == ISLAND_SLEEPING) {
    // The state is forced because the ordinary setter does not leave DISABLE_DEACTIVATION, which a
    // body that was kinematic until now still has. Resetting the timer gives it the full sleep
    // delay again.
    body.forceActivationState(ACTIVE_TAG);
    body.setDeactivationTime(0);
  }
  b.physics_.inWorld = true;
  b.physics_.builtLayer = layer;
  b.physics_.seenVersion = SeeVersion(*b.transform());
}

// ---- the step -------------------------------------------------------------

void PhysicsWorld::Prepare() {
  // Rebinding only marks colliders dirty, so it runs before the first rebuild. The pushes come
  // after it, when the objects they update exist.
  RebindReparented();
  RebuildDirty();
  for (size_t i = 0; i < colliders_.size(); ++i)
    if (colliders_[i]->physics_.object) PushCollider(*colliders_[i]);
  for (size_t i = 0; i < bodies_.size(); ++i) PushBody(*bodies_[i]);
  // The pushes can find changed scales or moved children and mark them dirty; this second pass
  // rebuilds those before the step.
  RebuildDirty();
}

// A collider whose hierarchy changed since it was bound may have a different
// body above it now (or none): rebuild it where it now belongs.
void PhysicsWorld::RebindReparented() {
  for (Collider* c : colliders_) {
    const uint64_t h = c->transform()->hierarchyVersion();
    if (h == c->physics_.seenHierarchy) continue;
    c->physics_.seenHierarchy = h;
    // A change in the hierarchy that leaves the same body above the collider needs no rebuild.
    if (FindBody(*c) != c->physics_.body) MarkDirty(*c);
  }
}

void PhysicsWorld::PushCollider(Collider& c) {
  if (c.gameObject()->layer() != c.physics_.builtLayer) {
    world_->removeCollisionObject(c.physics_.object.get());
    AddOwnObject(c);
  }
  const uint64_t v = SeeVersion(*c.transform());
  if (v == c.physics_.seenVersion) return;
  c.physics_.seenVersion = v;
  // Scale is built into the shape, so a new scale needs a new shape; the rebuild also sets the
  // pose.
  if (c.absScale() != c.physics_.builtScale) {
    MarkDirty(c);
    return;
  }
  // Bullet leaves sleeping bodies where they were when their ground moves:
  // wake what touched the collider before the move and what it meets after.
  const bool solid = c.physics_.object->hasContactResponse();
  if (solid) WakeBodiesAround(*c.physics_.object);
  c.physics_.object->setWorldTransform(bt::Pose(c.worldCenter(), c.worldRotation()));
  world_->updateSingleAabb(c.physics_.object.get());
  if (solid) WakeBodiesAround(*c.physics_.object);
}

void PhysicsWorld::WakeBodiesAround(const btCollisionObject& object) {
  if (!object.getCollisionShape()) return;
  btVector3 min, max;
  // The bounds come from the pose Bullet holds, not from the transform. That is why PushCollider
  // can call this before the move for the old place and after it for the new one.
  object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
  WakeBodiesIn(bt::FromBt(min), bt::FromBt(max));
}

void PhysicsWorld::WakeBodiesIn(const Vector3& lo, const Vector3& hi) {
  // Resting bodies may sit slightly apart from their support. With the ground's top at 0, a
  // sleeper whose bounds start at 0.03 is still found.
  constexpr float kMargin = 0.05f;
  const btVector3 min = bt::ToBt(lo - Vector3(kMargin)), max = bt::ToBt(hi + Vector3(kMargin));
  for (Rigidbody* b : bodies_) {
    if (!b->physics_.inWorld || b->isKinematic() || b->bulletBody()->isActive()) continue;
    btVector3 bmin, bmax;
    b->bulletBody()->getAabb(bmin, bmax);
    if (TestAabbAgainstAabb2(min, max, bmin, bmax)) b->Wake();
  }
}

void PhysicsWorld::PushBody(Rigidbody& b) {
  if (!b.physics_.inWorld) return;
  if (b.gameObject()->layer() != b.physics_.builtLayer) {
    RemoveBodyFromWorld(b);
    AddBodyToWorld(b);
  }
  Transform& t = *b.transform();
  const uint64_t v = SeeVersion(t);
  bool moved = v != b.physics_.seenVersion;
  if (moved) {
    b.physics_.seenVersion = v;
    b.bulletBody()->setWorldTransform(bt::Pose(t.position(), t.rotation()));
    b.bulletBody()->setInterpolationWorldTransform(b.bulletBody()->getWorldTransform());
    b.Wake();
  }
  // Children moved or rescaled inside the body change its shape.
  const Quaternion inv = glm::inverse(t.rotation());
  // Moving the whole body changes its children's versions too, but not their poses relative to it,
  // so those are compared before a rebuild is asked for. The small tolerances absorb rounding, and
  // the absolute value of the dot product is used because q and -q are the same rotation.
  for (Collider* c : b.physics_.solids) {
    const uint64_t cv = SeeVersion(*c->transform());
    if (cv == c->physics_.seenVersion) continue;
    c->physics_.seenVersion = cv;
    Vector3 relPos = inv * (c->worldCenter() - t.position());
    Quaternion relRot = inv * c->worldRotation();
    if (c->absScale() != c->physics_.builtScale ||
        (b.compoundShape().getNumChildShapes() > 0 &&
         (Distance(relPos, c->physics_.relPosition) > 1e-5f ||
          std::abs(glm::dot(relRot, c->physics_.relRotation)) < 1 - 1e-6f))) {
      MarkDirty(b);
    }
  }
  if (moved && b.physics_.inWorld) world_->updateSingleAabb(b.bulletBody());
}

void PhysicsWorld::ApplyPendingMoves(float dt) {
  for (Rigidbody* b : bodies_) {
    if (!b->physics_.inWorld || !b->isKinematic()) continue;
    btRigidBody& body = *b->bulletBody();
    const std::optional<Vector3> move = b->TakePendingMove();
    // Without a new target the velocity is cleared, so the one from an earlier move does not
    // linger.
    if (!move) {
      body.setLinearVelocity(btVector3(0, 0, 0));
      body.setAngularVelocity(btVector3(0, 0, 0));
      continue;
    }
    const Vector3 target = *move;
    const Vector3 from = bt::FromBt(body.getWorldTransform().getOrigin());
    // The velocity is the one that covers the distance in this step: 0.1 units in 0.02 seconds
    // gives 5 units per second. It needs dt above zero, which Simulate checks first.
    body.setLinearVelocity(bt::ToBt((target - from) / dt));
    btTransform pose = body.getWorldTransform();
    pose.setOrigin(bt::ToBt(target));
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    b->transform()->SetPosition(target);
    // This write to the transform came from here, so its version is recorded and the next PushBody
    // does not treat it as a move by the game.
    b->physics_.seenVersion = SeeVersion(*b->transform());
    world_->updateSingleAabb(&body);
  }
}

void PhysicsWorld::Simulate(float dt) {
  if (dt <= 0) return;
  ApplyPendingMoves(dt);
  wasActive_.assign(bodies_.size(), 0);
  for (size_t i = 0; i < bodies_.size(); ++i) {
    Rigidbody& b = *bodies_[i];
    if (!b.physics_.inWorld) continue;
    btRigidBody& body = *b.bulletBody();
    if (!b.isKinematic() && body.isActive()) {
      // Dividing by 1 + drag * dt slows a body without ever reversing it, however large a positive
      // drag is. A speed of 10 with drag 1 and dt 0.02 becomes about 9.8.
      body.setLinearVelocity(body.getLinearVelocity() * (1.0f / (1.0f + b.drag * dt)));
      body.setAngularVelocity(body.getAngularVelocity() * (1.0f / (1.0f + b.angularDrag * dt)));
    }
    wasActive_[i] = body.isActive() ? 1 : 0;
    b.physics_.preStepVelocity = b.velocity();
  }
  // Zero substeps makes Bullet advance once by exactly dt, with no leftover time carried into the
  // next call.
  world_->stepSimulation(dt, 0, dt);
  for (size_t i = 0; i < bodies_.size(); ++i) {
    Rigidbody& b = *bodies_[i];
    // A body that fell asleep during this step still has a last pose to write, hence the earlier
    // state. One asleep before and after is skipped, so its transform is not touched.
    if (b.physics_.inWorld && !b.isKinematic() && (wasActive_[i] || b.bulletBody()->isActive())) WriteBack(b);
  }
}

void PhysicsWorld::WriteBack(Rigidbody& b) {
  const btTransform& pose = b.bulletBody()->getWorldTransform();
  Transform& t = *b.transform();
  t.SetPositionAndRotation(bt::FromBt(pose.getOrigin()), bt::FromBt(pose.getRotation()));
  b.physics_.seenVersion = SeeVersion(t);
  // Moving the body's transform changed its children's versions as well. Recording them spares the
  // next PushBody from comparing poses that did not change.
  for (Collider* c : b.physics_.solids) c->physics_.seenVersion = SeeVersion(*c->transform());
  for (Collider* c : b.physics_.triggers) {
    if (!c->physics_.object) continue;
    // A trigger is a static object to Bullet even when a body carries it, so the step does not
    // move it and it is placed here by hand.
    c->physics_.object->setWorldTransform(bt::Pose(c->worldCenter(), c->worldRotation()));
    world_->updateSingleAabb(c->physics_.object.get());
    c->physics_.seenVersion = SeeVersion(*c->transform());
  }
}

void PhysicsWorld::RaiseContacts() { contacts_.Update(*dispatcher_); }

void PhysicsWorld::Step(float dt) {
  // With dt of zero or less Simulate does nothing, but changes are still pushed and contacts still
  // updated.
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
      // Returning true keeps the search going; objects standing for a body are passed over, since
      // only unowned colliders count as static here.
      if (o->getUserIndex2() != kOwnerCollider) return true;
      auto* c = static_cast<Collider*>(o->getUserPointer());
      if (c->isTrigger() || c->physics_.body || !(mask & (1u << c->gameObject()->layer()))) return true;
      out->push_back(c);
      return true;
    }
  } cb;
  out.clear();
  cb.out = &out;
  cb.mask = layerMask;
  // The search reads the bounds Bullet currently holds, so changes not yet pushed by Prepare or
  // RebuildDirty are not seen.
  broadphase_->aabbTest(bt::ToBt(box.min()), bt::ToBt(box.max()), cb);
  // The tree reports hits in an order that depends on its internal layout; sorting by serial makes
  // the result repeatable.
  std::sort(out.begin(), out.end(),
            [](const Collider* a, const Collider* b) { return a->physics_.serial < b->physics_.serial; });
}

}  // namespace engine
