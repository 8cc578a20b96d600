/*
 * Presents the raw contact points of a pair as one of its two colliders sees them. The points are
 * borrowed, so both sides' objects can read the same array, and `flipped_` tells which side
 * receives.
 */
#include "engine/physics/Collision.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace engine {

Collision::Collision(Collider* self, Collider* other, const RawPoint* points, int count, bool flipped,
                     const Vector3& relativeVelocity)
    : self_(self), other_(other), points_(points), count_(count), flipped_(flipped),
      relativeVelocity_(relativeVelocity) {}

Rigidbody* Collision::rigidbody() const { return other_ ? other_->attachedRigidbody() : nullptr; }
GameObject* Collision::gameObject() const { return other_ ? other_->gameObject() : nullptr; }
Transform* Collision::transform() const { return other_ ? other_->transform() : nullptr; }

ContactPoint Collision::GetContact(int index) const {
  ContactPoint c;
  if (index < 0 || index >= count_) return c;
  const RawPoint& p = points_[index];
  // With `flipped_` the receiver is the pair's second collider: the other surface is then the
  // first one's, and the normal is reversed to point at the receiver.
  c.point = flipped_ ? p.onFirst : p.onSecond;
  c.normal = flipped_ ? -p.normal : p.normal;
  c.separation = p.separation;
  c.thisCollider = self_;
  c.otherCollider = other_;
  return c;
}

std::vector<ContactPoint> Collision::contacts() const {
  std::vector<ContactPoint> out;
  out.reserve(static_cast<size_t>(std::max(0, count_)));
  for (int i = 0; i < count_; ++i) out.push_back(GetContact(i));
  return out;
}

}  // namespace engine
