#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"

class btDispatcher;

namespace engine {

class Behaviour;
class Collider;

// Finds the touching collider pairs of each step from Bullet's manifolds,
// diffs them against the previous step and raises enter/stay/exit on the
// behaviours of each collider's object and of its rigid body's object. Pairs
// and events go in the order of the colliders' serial numbers. A collider
// that leaves the world raises the exits of the pairs it had announced, and
// nothing more of that step.
class ContactTracker {
 public:
  void Update(btDispatcher& dispatcher);
  void ColliderRemoved(Collider& c);

 private:
  enum class Phase { Enter, Stay, Exit };
  struct Point {
    uint64_t key;
    uint32_t order;
    Collider* a;
    Collider* b;
    Collision::RawPoint raw;
  };
  struct Pair {
    uint64_t key = 0;
    Ref<Collider> a, b;
    bool trigger = false;
    bool announced = false;
    bool dead = false;
    bool resting = false;  // neither side awake: no collision stay
    uint32_t first = 0, count = 0;
  };
  struct Event {
    Phase phase;
    uint32_t index;  // into pairs_, or exits_ for Exit
  };

  void Gather(btDispatcher& dispatcher);
  void Group();
  void CarryRestingPairs();
  static bool Resting(const Collider& c);
  void Diff();
  void Dispatch();
  void Deliver(Pair& p, Phase phase);
  // `dead`, when given, ends the delivery as soon as a callback ends the pair.
  void SendTrigger(Collider& self, Collider& other, Phase phase, const bool* dead);
  void SendCollision(Collider& self, Ref<Collider> other, const Collision& collision, Phase phase, const bool* dead);
  std::vector<Ref<Behaviour>>& Receivers(Collider& self);
  static Vector3 PreStepVelocity(const Collider& c);

  std::vector<Point> points_;
  std::vector<Collision::RawPoint> raw_;
  std::vector<Pair> pairs_, next_, exits_, carried_, merged_;
  std::vector<Event> events_;
  std::vector<std::unique_ptr<std::vector<Ref<Behaviour>>>> scratch_;
  int depth_ = 0;
};

}  // namespace engine
