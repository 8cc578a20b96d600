#pragma once
#include <memory>
#include <vector>

#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

// A ribbon left behind by its moving transform: a point every
// `minVertexDistance`, each fading out over `time` seconds.
class TrailRenderer : public Renderer {
 public:
  TrailRenderer();
  ~TrailRenderer() override;

  float time = 5;
  float minVertexDistance = 0.1f;
  bool emitting = true;
  float startWidth = 0.5f;
  float endWidth = 0;
  float widthMultiplier = 1;
  Gradient colorGradient;  // t = 0 at the head (newest), 1 at the tail

  void Clear();
  int positionCount() const { return static_cast<int>(points_.size()); }

  Bounds bounds() const override;
  void PrepareFrame() override;
  void Submit(DrawQueue& queue, const Camera& camera) override;
  void OnEnable() override;

 private:
  struct Point {
    Vector3 position;
    double born;
  };
  std::vector<Point> points_;  // oldest first
  std::vector<Vector3> strip_;
  std::unique_ptr<Mesh> mesh_;
};

}  // namespace engine
