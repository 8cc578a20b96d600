/*
 * Answers rays, sphere sweeps and overlap tests against the current PhysicsWorld. A query first
 * rejects unusable input, then calls the world's Prepare, and then runs a Bullet test with a
 * callback object that filters by layer and trigger rule. Filtering happens twice: roughly per
 * collision object before the shape test, and exactly per collider when a hit is reported, since
 * one body can carry several colliders. Bullet's hit fractions are turned into distances with the
 * segment length that Prepare returns.
 */
#include "engine/physics/Physics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
// Bullet's rays need an end: "infinite" ones stop this far away.
constexpr float kLongestRay = 1.0e5f;

struct Filter {
  uint32_t mask;
  bool triggers;

  bool Accept(const Collider* c) const {
    // The mask holds one bit per layer: a collider on layer 8 passes when bit 8, value 256, is
    // set. A null collider is refused, so callers need not test for it.
    return c && (mask & (1u << c->gameObject()->layer())) && (triggers || !c->isTrigger());
  }
  // Objects of one collider are filtered at once; bodies are filtered per child shape.
  bool AcceptObject(const btCollisionObject* o) const {
    // An object that stands for several colliders is let through here, because its children may
    // differ in layer and trigger state.
    return !PhysicsWorld::IsColliderObject(o) || Accept(PhysicsWorld::ColliderOf(o, 0));
  }
};

Filter MakeFilter(LayerMask mask, QueryTriggerInteraction rule) {
  bool triggers = rule == QueryTriggerInteraction::Collide ||
                  (rule == QueryTriggerInteraction::UseGlobal && PhysicsWorld::Current().queriesHitTriggers);
  return {mask.value, triggers};
}

// Infinity becomes 100000 and 250000 is cut to 100000, while 5 stays 5.
float RayLength(float maxDistance) {
  return std::isfinite(maxDistance) ? std::min(maxDistance, kLongestRay) : kLongestRay;
}

bool ValidRay(const Vector3& origin, const Vector3& direction, float maxDistance) {
  // One NaN or infinite component makes the sum non-finite, so a single test covers all three. The
  // direction needs a length above 1e-6, or normalizing it would be meaningless. An infinite
  // distance passes and is shortened later by RayLength.
  return std::isfinite(origin.x + origin.y + origin.z) && SqrMagnitude(direction) > 1e-12f && maxDistance > 0 &&
         !std::isnan(maxDistance);
}

// For a compound shape Bullet passes the child's index in m_triangleIndex. A plain convex shape
// comes without shape info and yields -1.
int ChildOf(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

// A Bullet query callback that sees only what the filter lets through.
template <class Base>
struct Filtered : Base {
  template <class... Args>
  Filtered(Filter f, Args&&... args) : Base(std::forward<Args>(args)...), filter(f) {}
  // Replaces Bullet's own collision group test, so what a query can see depends on the filter
  // alone.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.AcceptObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  Filter filter;
};

struct ClosestRay final : Filtered<btCollisionWorld::ClosestRayResultCallback> {
  ClosestRay(const btVector3& from, const btVector3& to, Filter f) : Filtered(f, from, to) {}
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    Collider* c = PhysicsWorld::ColliderOf(r.m_collisionObject, ChildOf(r.m_localShapeInfo));
    // Returning the fraction unchanged leaves the ray at its present length, so colliders behind a
    // refused one can still be found.
    if (!filter.Accept(c)) return m_closestHitFraction;
    // Bullet reports hits nearer than the closest so far, and the base call shortens the ray to
    // this one; the last collider stored is therefore the nearest.
    hit = c;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }
  Collider* hit = nullptr;
};

struct AllRays final : Filtered<btCollisionWorld::RayResultCallback> {
  AllRays(const btVector3& f, const btVector3& t, float len, Filter fl, std::vector<RaycastHit>& o)
      : Filtered(fl), from(f), to(t), length(len), out(o) {}
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    Collider* c = PhysicsWorld::ColliderOf(r.m_collisionObject, ChildOf(r.m_localShapeInfo));
    if (!filter.Accept(c)) return m_closestHitFraction;
    m_collisionObject = r.m_collisionObject;
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    RaycastHit h;
    h.collider = c;
    // The fraction runs from 0 at the origin to 1 at the end: 0.25 on a ray of length 20 is a hit
    // at distance 5.
    h.point = bt::FromBt(from.lerp(to, r.m_hitFraction));
    h.normal = Normalized(bt::FromBt(n));
    h.distance = r.m_hitFraction * length;
    // One hit per collider: its nearest.
    auto same = std::find_if(out.begin(), out.end(), [&](const RaycastHit& x) { return x.collider == c; });
    if (same == out.end()) {
      out.push_back(h);
    } else if (h.distance < same->distance) {
      *same = h;
    }
    // The fraction is never lowered, so the ray keeps its full length and Bullet goes on to report
    // farther colliders too.
    return m_closestHitFraction;
  }
  btVector3 from, to;
  float length;
  std::vector<RaycastHit>& out;
};

struct ClosestSweep final : Filtered<btCollisionWorld::ClosestConvexResultCallback> {
  ClosestSweep(const btVector3& from, const btVector3& to, Filter f) : Filtered(f, from, to) {}
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    Collider* c = PhysicsWorld::ColliderOf(r.m_hitCollisionObject, ChildOf(r.m_localShapeInfo));
    // A fraction of 0 means the shape already overlaps the collider where the sweep starts. Such
    // colliders are passed over, and the sweep can still hit something beyond them.
    if (!filter.Accept(c) || r.m_hitFraction <= 0) return m_closestHitFraction;
    hit = c;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
  }
  Collider* hit = nullptr;
};

// Collects the colliders that touch a query object. Bullet calls addSingleResult once per contact
// point, so a collider found before is not added again.
struct Overlaps final : btCollisionWorld::ContactResultCallback {
  Overlaps(const btCollisionObject* q, Filter f, std::vector<Collider*>& o) : query(q), filter(f), out(o) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return o != query && filter.AcceptObject(o);
  }
  btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // Bullet may put the query on either side of the pair, so the sides are told apart by object
    // and not by position.
    const bool firstIsQuery = w0->getCollisionObject() == query;
    const btCollisionObjectWrapper* other = firstIsQuery ? w1 : w0;
    // The wrapper carries the child index when it was made for a child of a compound; otherwise
    // the index passed with the contact is used.
    int child = other->m_index >= 0 ? other->m_index : (firstIsQuery ? index1 : index0);
    Collider* c = PhysicsWorld::ColliderOf(other->getCollisionObject(), child);
    if (filter.Accept(c) && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    return 0;
  }
  const btCollisionObject* query;
  Filter filter;
  std::vector<Collider*>& out;
};

// The world made current and a query's segment from its origin, direction and reach.
struct Segment {
  btVector3 from, to;
  float length;
};

// The direction is normalized so that fraction times length is a world distance: direction (0, 0,
// 5) with reach 10 ends 10 units away, not 50.
Segment Prepare(const Vector3& origin, const Vector3& direction, float maxDistance) {
  PhysicsWorld::Current().Prepare();
  const float length = RayLength(maxDistance);
  return {bt::ToBt(origin), bt::ToBt(origin + Normalized(direction) * length), length};
}

// Copies the closest hit of a ray or sweep callback.
template <class Callback>
bool TakeHit(const Callback& cb, float length, RaycastHit& hit) {
  // `hit` is left as it was on a miss; the callers have already reset it to the default.
  if (!cb.hit || !cb.hasHit()) return false;
  hit.collider = cb.hit;
  hit.point = bt::FromBt(cb.m_hitPointWorld);
  hit.normal = Normalized(bt::FromBt(cb.m_hitNormalWorld));
  hit.distance = cb.m_closestHitFraction * length;
  return true;
}

std::vector<Collider*> Overlap(btCollisionShape& shape, const btTransform& pose, Filter filter) {
  PhysicsWorld& world = PhysicsWorld::Current();
  world.Prepare();
  // The query object lives on the stack and is never added to the world; contactTest needs just
  // its shape and pose.
  btCollisionObject query;
  query.setCollisionShape(&shape);
  query.setWorldTransform(pose);
  std::vector<Collider*> out;
  Overlaps cb(&query, filter, out);
  world.bullet().contactTest(&query, cb);
  // Sorting by instance ID makes the result independent of the order in which Bullet visits its
  // objects.
  std::sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) {
    return a->GetInstanceID() < b->GetInstanceID();
  });
  return out;
}
}  // namespace

Vector3 Physics::gravity() { return PhysicsWorld::Current().gravity(); }
void Physics::SetGravity(const Vector3& g) { PhysicsWorld::Current().SetGravity(g); }
bool Physics::queriesHitTriggers() { return PhysicsWorld::Current().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool value) { PhysicsWorld::Current().queriesHitTriggers = value; }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  PhysicsWorld::Current().IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  return PhysicsWorld::Current().GetIgnoreLayerCollision(layer1, layer2);
}

// Runs the same Prepare that queries call by themselves, so it is not needed before a query.
void Physics::SyncTransforms() { PhysicsWorld::Current().Prepare(); }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layerMask,
                      QueryTriggerInteraction triggers) {
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask layerMask, QueryTriggerInteraction triggers) {
  // Reset before the input check, so a rejected ray also leaves no stale hit from an earlier call.
  hit = RaycastHit{};
  if (!ValidRay(origin, direction, maxDistance)) return false;
  const Segment seg = Prepare(origin, direction, maxDistance);
  ClosestRay cb(seg.from, seg.to, MakeFilter(layerMask, triggers));
  PhysicsWorld::Current().bullet().rayTest(seg.from, seg.to, cb);
  return TakeHit(cb, seg.length, hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask layerMask,
                      QueryTriggerInteraction triggers) {
  return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            LayerMask layerMask, QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> out;
  if (!ValidRay(origin, direction, maxDistance)) return out;
  const Segment seg = Prepare(origin, direction, maxDistance);
  AllRays cb(seg.from, seg.to, seg.length, MakeFilter(layerMask, triggers), out);
  PhysicsWorld::Current().bullet().rayTest(seg.from, seg.to, cb);
  // Hits arrive in Bullet's traversal order, not by distance. The stable sort keeps that order
  // between equally distant hits.
  std::stable_sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return out;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layerMask,
                                            QueryTriggerInteraction triggers) {
  return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

// Sweeps a sphere along the segment without turning it. The distance reported is how far its
// center travels, not how far away the hit point is: a sphere of radius 1 sent straight at a wall
// 10 units away stops at about 9.
bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, LayerMask layerMask, QueryTriggerInteraction triggers) {
  hit = RaycastHit{};
  // Written as a negated comparison so that a NaN radius is rejected along with zero and negative
  // ones.
  if (!ValidRay(origin, direction, maxDistance) || !(radius > 0)) return false;
  const Segment seg = Prepare(origin, direction, maxDistance);
  btSphereShape sphere(radius);
  ClosestSweep cb(seg.from, seg.to, MakeFilter(layerMask, triggers));
  PhysicsWorld::Current().bullet().convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), seg.from),
                                                   btTransform(btQuaternion::getIdentity(), seg.to), cb);
  return TakeHit(cb, seg.length, hit);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, LayerMask layerMask,
                                              QueryTriggerInteraction triggers) {
  if (!(radius > 0) || !std::isfinite(position.x + position.y + position.z)) return {};
  btSphereShape sphere(radius);
  return Overlap(sphere, btTransform(btQuaternion::getIdentity(), bt::ToBt(position)), MakeFilter(layerMask, triggers));
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, LayerMask layerMask,
                                           QueryTriggerInteraction triggers) {
  // Negative half extents count by their size, while a zero or NaN one makes the result empty.
  Vector3 half = glm::abs(halfExtents);
  if (!(half.x > 0 && half.y > 0 && half.z > 0) || !std::isfinite(center.x + center.y + center.z)) return {};
  btBoxShape box(bt::ToBt(half));
  // Keeps the collision margin well inside thin boxes. Half extents (1, 1, 0.02) give min(0.04,
  // 0.25, 0.25, 0.005) = 0.005, while a box with all half extents of 0.16 or more gets 0.04.
  box.setMargin(std::min({0.04f, half.x * 0.25f, half.y * 0.25f, half.z * 0.25f}));
  // The orientation is normalized because a quaternion that is not of unit length does not
  // describe a pure rotation.
  return Overlap(box, bt::Pose(center, glm::normalize(orientation)), MakeFilter(layerMask, triggers));
}

}  // namespace engine
