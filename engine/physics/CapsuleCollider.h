#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along local axis `direction` (0 = X, 1 = Y, 2 = Z); `height` is the
// whole length, caps included.
class CapsuleCollider : public Collider {
 public:
  void SetCenter(const Vector3& c);
  float radius() const { return radius_; }
  void SetRadius(float r);
  float height() const { return height_; }
  void SetHeight(float h);
  int direction() const { return direction_; }
  void SetDirection(int axis);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) override;
  Bounds ComputeBounds() const override;
  bool ClosestSurfacePoint(const Vector3& position, SurfacePoint& out) const override;

 private:
  // Radius and half the distance between the cap centres, in world units.
  void WorldSize(const Vector3& scale, float& radius, float& halfSegment) const;
  void Segment(Vector3& a, Vector3& b, float& radius) const;

  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
