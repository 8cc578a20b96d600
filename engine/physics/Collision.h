#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point of a contact, seen from the collider that receives the callback:
// the point lies on the other collider's surface and the normal points from
// the other collider towards this one.
struct ContactPoint {
  Vector3 point{0};
  Vector3 normal{0};
  float separation = 0;  // negative while penetrating
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// What OnCollisionEnter/Stay/Exit receive. It reads the contact data of the
// step that raised it and is valid only during the callback.
class Collision {
 public:
  struct RawPoint {
    Vector3 onFirst;   // on the surface of the pair's first collider
    Vector3 onSecond;  // on the surface of the second
    Vector3 normal;    // from the second collider towards the first
    float separation;
  };

  Collision(Collider* self, Collider* other, const RawPoint* points, int count, bool flipped,
            const Vector3& relativeVelocity);

  // The other collider and its rigid body (null when it is static).
  Collider* collider() const { return other_; }
  Rigidbody* rigidbody() const;
  GameObject* gameObject() const;
  Transform* transform() const;
  // The other body's velocity minus this body's, both taken before the step.
  const Vector3& relativeVelocity() const { return relativeVelocity_; }

  int contactCount() const { return count_; }
  ContactPoint GetContact(int index) const;
  std::vector<ContactPoint> contacts() const;

 private:
  Collider* self_;
  Collider* other_;
  const RawPoint* points_;
  int count_;
  bool flipped_;
  Vector3 relativeVelocity_;
};

}  // namespace engine
