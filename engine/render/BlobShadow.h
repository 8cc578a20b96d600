#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace engine {

// A soft dark disc on the ground under its object (put it on dynamic bodies).
// It shrinks in darkness and grows as the object rises, and is hidden when the
// object's first mesh renderer has shadows off. The ground is found by the
// query the physics or the game installs, else the plane y = groundHeight.
class BlobShadow : public Renderer {
 public:
  // Casts down from `origin` up to `maxDistance`; true with the hit point and normal.
  using GroundQuery = std::function<bool(const Vector3& origin, float maxDistance, Vector3& point, Vector3& normal)>;
  static void SetGroundQuery(GroundQuery query);

  float radius = 0.6f;
  float opacity = 0.35f;
  float maxHeight = 8;
  float groundHeight = 0;

  Bounds bounds() const override;
  void Submit(DrawQueue& queue, const Camera& camera) override;
  void OnEnable() override;

 private:
  bool FindGround(const Vector3& from, Vector3& point, Vector3& normal) const;
  mutable Ref<Renderer> caster_;
};

}  // namespace engine
