#pragma once
#include <memory>
#include <vector>

#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

// A camera-facing ribbon through a list of points (world space by default,
// else the transform's space), with width and colour along its length.
class LineRenderer : public Renderer {
 public:
  LineRenderer();
  ~LineRenderer() override;

  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  float widthMultiplier = 1;
  Gradient colorGradient;

  int positionCount() const { return static_cast<int>(positions_.size()); }
  void SetPositionCount(int count);
  void SetPosition(int index, const Vector3& p);  // ignored out of range
  Vector3 GetPosition(int index) const;
  void SetPositions(const std::vector<Vector3>& points);
  const std::vector<Vector3>& positions() const { return positions_; }

  // Shortcuts writing the gradient's ends.
  void SetColors(const Color& start, const Color& end);
  Color startColor() const { return colorGradient.Evaluate(0); }
  Color endColor() const { return colorGradient.Evaluate(1); }

  Bounds bounds() const override;
  void Submit(DrawQueue& queue, const Camera& camera) override;
  void OnEnable() override;

 private:
  std::vector<Vector3> positions_;
  std::unique_ptr<Mesh> mesh_;
};

}  // namespace engine
