#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box around `center` (local space) of `size`, scaled by the transform.
class BoxCollider : public Collider {
 public:
  void SetCenter(const Vector3& c);
  const Vector3& size() const { return size_; }
  void SetSize(const Vector3& s);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) override;
  Bounds ComputeBounds() const override;
  bool ClosestSurfacePoint(const Vector3& position, SurfacePoint& out) const override;

 private:
  Vector3 size_{1, 1, 1};
};

}  // namespace engine
