/*
 * Turns Bullet's contact manifolds into enter, stay and exit callbacks once per Update. Gather
 * collects touching points sorted by pair key, Group folds them into `next_`, Diff compares that
 * with last step's `pairs_` and queues events, and Dispatch delivers them. The order matters: Diff
 * walks two lists sorted by key and then swaps them, so queued indices refer to the new `pairs_`.
 * Callbacks can remove colliders in the middle of a delivery, so ColliderRemoved marks pairs dead
 * and never erases them, which keeps indices and pointers into `pairs_` valid.
 */
#include "engine/physics/ContactTracker.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
// Points closer than this count as touching (the engine the game was first made on keeps a 1 cm contact offset).
constexpr float kTouchDistance = 0.01f;

// Sorting by this key orders pairs by lower serial, then by higher. Serials 3 and 7 give (3 << 32)
// | 7 = 12884901895, whichever side Bullet lists first, because Gather swaps them beforehand.
uint64_t PairKey(uint32_t lower, uint32_t higher) { return (static_cast<uint64_t>(lower) << 32) | higher; }
}  // namespace

Vector3 ContactTracker::PreStepVelocity(const Collider& c) {
  Rigidbody* r = c.physics_.body;
  return r ? r->physics_.preStepVelocity : Vector3(0);
}

void ContactTracker::Update(btDispatcher& dispatcher) {
  Gather(dispatcher);
  Group();
  Diff();
  Dispatch();
}

void ContactTracker::Gather(btDispatcher& dispatcher) {
  points_.clear();
  uint32_t order = 0;
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const int n = m->getNumContacts();
    // Bullet keeps a manifold while two bounding boxes overlap, so one without points is no
    // contact.
    if (n == 0) continue;
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    // Nothing moved between two resting objects: their pair carries over from the last step.
    if (!o0->isActive() && !o1->isActive()) continue;
    const bool noResponse = !o0->hasContactResponse() || !o1->hasContactResponse();
    // A pair without contact response, such as a trigger's, must really overlap. At a distance of
    // 0.005 two solid colliders count as touching, while a trigger and a solid do not.
    const float touch = noResponse ? 0.0f : kTouchDistance;
    for (int j = 0; j < n; ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      if (pt.getDistance() >= touch) continue;
      Collider* c0 = PhysicsWorld::ColliderOf(o0, pt.m_index0);
      Collider* c1 = PhysicsWorld::ColliderOf(o1, pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      Vector3 normal = bt::FromBt(pt.m_normalWorldOnB);  // from c1 towards c0
      Vector3 on0 = bt::FromBt(pt.getPositionWorldOnA()), on1 = bt::FromBt(pt.getPositionWorldOnB());
      // Colliders, surface points and normal change sides together, so the normal still runs from
      // the second collider to the first after the swap.
      if (c1->physics_.serial < c0->physics_.serial) {
        std::swap(c0, c1);
        std::swap(on0, on1);
        normal = -normal;
      }
      points_.push_back(
          {PairKey(c0->physics_.serial, c1->physics_.serial), order++, c0, c1, {on0, on1, normal, pt.getDistance()}});
    }
  }
  // std::sort is not stable; `order` keeps the points of one pair in the sequence Bullet gave
  // them.
  std::sort(points_.begin(), points_.end(), [](const Point& x, const Point& y) {
    return x.key != y.key ? x.key < y.key : x.order < y.order;
  });
}

// Relies on equal keys being adjacent. Keys 5, 5, 9 become pair 5 with first 0 and count 2, and
// pair 9 with first 2 and count 1, both indexing `raw_`.
void ContactTracker::Group() {
  raw_.clear();
  next_.clear();
  for (size_t i = 0; i < points_.size();) {
    const Point& head = points_[i];
    Pair p;
    p.key = head.key;
    p.a = Ref<Collider>(head.a);
    p.b = Ref<Collider>(head.b);
    p.trigger = head.a->isTrigger() || head.b->isTrigger();
    p.first = static_cast<uint32_t>(raw_.size());
    Rigidbody* ra = head.a->physics_.body;
    Rigidbody* rb = head.b->physics_.body;
    // A side without a body, asleep or kinematic counts as resting; one awake dynamic body is
    // enough to keep collision stays coming.
    p.resting = (!ra || ra->IsSleeping() || ra->isKinematic()) && (!rb || rb->IsSleeping() || rb->isKinematic());
    size_t j = i;
    for (; j < points_.size() && points_[j].key == head.key; ++j) raw_.push_back(points_[j].raw);
    p.count = static_cast<uint32_t>(j - i);
    next_.push_back(p);
    i = j;
  }
  CarryRestingPairs();
}

// A collider under a body rests when the body is inactive, otherwise when its own collision object
// is. With neither it does not rest, so its pairs are not carried over.
bool ContactTracker::Resting(const Collider& c) {
  if (c.physics_.body) return !c.physics_.body->bulletBody()->isActive();
  return c.physics_.object && !c.physics_.object->isActive();
}

// Pairs whose two sides still rest were skipped by Gather; they stay as they were
// (without points: resting pairs raise no stay).
void ContactTracker::CarryRestingPairs() {
  carried_.clear();
  for (const Pair& p : pairs_) {
    if (p.dead || !p.a || !p.b || p.trigger) continue;
    if (!p.a->physics_.registered || !p.b->physics_.registered || !Resting(*p.a) || !Resting(*p.b)) continue;
    Pair c = p;
    // `first` still indexes the previous step's points, which Group has already cleared from
    // `raw_`; a count of 0 keeps Deliver from using it.
    c.count = 0;
    c.resting = true;
    carried_.push_back(c);
  }
  if (carried_.empty()) return;
  merged_.clear();
  // Both inputs are sorted by key, `carried_` because it was filtered from last step's list in
  // order. Diff needs the merged result sorted as well.
  std::merge(next_.begin(), next_.end(), carried_.begin(), carried_.end(), std::back_inserter(merged_),
             [](const Pair& x, const Pair& y) { return x.key < y.key; });
  next_.swap(merged_);
}

// Walks both sorted lists side by side. Old keys 1, 2, 4 against new keys 2, 4, 5 give exit 1,
// stay 2, stay 4, enter 5.
void ContactTracker::Diff() {
  events_.clear();
  exits_.clear();
  size_t i = 0, j = 0;
  while (i < pairs_.size() || j < next_.size()) {
    // ColliderRemoved has already dealt with the exit of a dead pair. If the same key touches
    // again, it finds no old partner here and enters anew.
    if (i < pairs_.size() && pairs_[i].dead) {
      ++i;
      continue;
    }
    // A pair whose trigger switch flipped ends as one kind and starts as the other.
    const bool flipped = i < pairs_.size() && j < next_.size() && pairs_[i].key == next_[j].key &&
                         pairs_[i].trigger != next_[j].trigger;
    if (j >= next_.size() || (i < pairs_.size() && (pairs_[i].key < next_[j].key || flipped))) {
      exits_.push_back(pairs_[i++]);
      exits_.back().count = 0;
      events_.push_back({Phase::Exit, static_cast<uint32_t>(exits_.size() - 1)});
    } else if (i >= pairs_.size() || next_[j].key < pairs_[i].key) {
      events_.push_back({Phase::Enter, static_cast<uint32_t>(j++)});
    } else {
      // Group creates pairs unannounced; without this copy Dispatch would turn the stay into a
      // second enter.
      next_[j].announced = pairs_[i].announced;
      events_.push_back({Phase::Stay, static_cast<uint32_t>(j++)});
      ++i;
    }
  }
  pairs_.swap(next_);
}

void ContactTracker::Dispatch() {
  for (size_t e = 0; e < events_.size(); ++e) {
    const Event ev = events_[e];
    if (ev.phase == Phase::Exit) {
      Pair p = exits_[ev.index];
      if (p.announced) Deliver(p, Phase::Exit);
      continue;
    }
    Pair& p = pairs_[ev.index];
    // A callback earlier in this same loop may have ended the pair or destroyed a collider.
    if (p.dead || !p.a || !p.b) continue;
    if (ev.phase == Phase::Enter || !p.announced) {
      // Set before the delivery: if the enter callback removes one of the colliders,
      // ColliderRemoved must see the pair as announced to raise its exit.
      p.announced = true;
      Deliver(p, Phase::Enter);
    } else if (p.trigger || !p.resting) {
      Deliver(p, Phase::Stay);
    }
  }
}

// Marks a pair dead before delivering its exit, so a callback that removes the other collider
// cannot raise that exit twice. A pair whose enter was still pending dies silently.
void ContactTracker::ColliderRemoved(Collider& c) {
  for (size_t i = 0; i < pairs_.size(); ++i) {
    if (pairs_[i].dead || (pairs_[i].a.get() != &c && pairs_[i].b.get() != &c)) continue;
    pairs_[i].dead = true;
    if (!pairs_[i].announced) continue;
    Pair p = pairs_[i];
    p.count = 0;
    Deliver(p, Phase::Exit);
  }
}

// `p` is the live pair for enter and stay (a callback may end it), a copy for exits.
void ContactTracker::Deliver(Pair& p, Phase phase) {
  Collider* a = p.a.get();
  Collider* b = p.b.get();
  if (!a || !b) return;
  // Exits take no stop flag, because the pair has already ended when they are sent.
  const bool* dead = phase == Phase::Exit ? nullptr : &p.dead;
  if (p.trigger) {
    SendTrigger(*a, *b, phase, dead);
    // The first side's callbacks may have destroyed either collider, so both references are read
    // again before the second side is told.
    if ((a = p.a.get()) && (b = p.b.get())) SendTrigger(*b, *a, phase, dead);
    return;
  }
  const Collision::RawPoint* points = p.count ? raw_.data() + p.first : nullptr;
  const int count = static_cast<int>(p.count);
  // With `a` moving at (2, 0, 0) and `b` still, `a` is told (-2, 0, 0) and `b` (2, 0, 0).
  const Vector3 va = PreStepVelocity(*a), vb = PreStepVelocity(*b);
  SendCollision(*a, p.b, Collision(a, b, points, count, false, vb - va), phase, dead);
  if ((a = p.a.get()) && (b = p.b.get()))
    SendCollision(*b, p.a, Collision(b, a, points, count, true, va - vb), phase, dead);
}

namespace {
// What identifies the component lists a collider's receivers came from: the
// objects by handle (a generation, so a new object in a freed slot differs) and
// their lists by version.
Collider::ReceiverKey ReceiverKeyOf(const GameObject* own, const GameObject* body) {
  auto of = [](const GameObject* go) {
    return go ? Collider::ReceiverKey::Part{go->handle(), go->componentsVersion()} : Collider::ReceiverKey::Part{};
  };
  return {of(own), of(body)};
}
}  // namespace

// Fills a scratch list with the active behaviours that hear `self`: those on its own object first,
// then those on its body's object. The unfiltered list is cached on the collider and rebuilt when
// ReceiverKeyOf gives a different key.
std::vector<Ref<Behaviour>>& ContactTracker::Receivers(Collider& self) {
  // One list per nesting depth: callbacks may disable colliders, which raises exits inside.
  while (static_cast<int>(scratch_.size()) <= depth_) scratch_.push_back(std::make_unique<std::vector<Ref<Behaviour>>>());
  // The lists are held by pointer, so an outer delivery's reference survives when a nested call
  // grows `scratch_`.
  auto& list = *scratch_[static_cast<size_t>(depth_)];
  list.clear();
  GameObject* own = self.gameObject();
  Rigidbody* body = self.attachedRigidbody();
  // Left null when the body sits on the collider's own object, or its behaviours would be called
  // twice.
  GameObject* bodyObject = body && body->gameObject() != own ? body->gameObject() : nullptr;
  const auto key = ReceiverKeyOf(own, bodyObject);
  if (key != self.receivers_.key) {
    self.receivers_.key = key;
    self.receivers_.list.clear();
    for (GameObject* go : {own, bodyObject}) {
      if (!go) continue;
      for (auto& comp : go->components()) {
        // The physics components themselves have nothing to hear.
        if (dynamic_cast<Collider*>(comp.get()) || dynamic_cast<Rigidbody*>(comp.get())) continue;
        if (Behaviour* beh = comp->asBehaviour()) self.receivers_.list.emplace_back(beh);
      }
    }
  }
  for (const Ref<Behaviour>& r : self.receivers_.list)
    if (Behaviour* beh = r.get(); beh && beh->isActiveAndEnabled()) list.emplace_back(beh);
  return list;
}

void ContactTracker::SendTrigger(Collider& self, Collider& other, Phase phase, const bool* dead) {
  auto& list = Receivers(self);
  // Raised after Receivers has picked this level's list, so deliveries nested in the callbacks
  // fill the next one and leave this one intact.
  ++depth_;
  Ref<Collider> otherRef(&other);
  for (auto& r : list) {
    Behaviour* beh = r.get();
    if (!beh || !beh->isActiveAndEnabled() || !otherRef || (dead && *dead)) continue;
    const char* callback = phase == Phase::Enter  ? "OnTriggerEnter"
                           : phase == Phase::Stay ? "OnTriggerStay"
                                                  : "OnTriggerExit";
    Context::Guard(*beh, callback, [&] {
      if (phase == Phase::Enter) beh->OnTriggerEnter(other);
      else if (phase == Phase::Stay) beh->OnTriggerStay(other);
      else beh->OnTriggerExit(other);
    });
  }
  --depth_;
}

void ContactTracker::SendCollision(Collider& self, Ref<Collider> other, const Collision& collision, Phase phase,
                                   const bool* dead) {
  auto& list = Receivers(self);
  ++depth_;
  for (auto& r : list) {
    Behaviour* beh = r.get();
    // Checked before every call, since the previous receiver may have destroyed or disabled this
    // one, destroyed the other collider or ended the pair.
    if (!beh || !beh->isActiveAndEnabled() || !other || (dead && *dead)) continue;
    const char* callback = phase == Phase::Enter  ? "OnCollisionEnter"
                           : phase == Phase::Stay ? "OnCollisionStay"
                                                  : "OnCollisionExit";
    Context::Guard(*beh, callback, [&] {
      if (phase == Phase::Enter) beh->OnCollisionEnter(collision);
      else if (phase == Phase::Stay) beh->OnCollisionStay(collision);
      else beh->OnCollisionExit(collision);
    });
  }
  --depth_;
}

}  // namespace engine
