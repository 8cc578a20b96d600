#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere; its radius is scaled by the largest axis of the transform's scale.
class SphereCollider : public Collider {
 public:
  void SetCenter(const Vector3& c);
  float radius() const { return radius_; }
  void SetRadius(float r);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) override;
  Bounds ComputeBounds() const override;
  bool ClosestSurfacePoint(const Vector3& position, SurfacePoint& out) const override;

 private:
  float worldRadius() const;
  float radius_ = 0.5f;
};

}  // namespace engine
