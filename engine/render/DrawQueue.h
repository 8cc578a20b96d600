#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Stencil.h"

namespace engine {

class Camera;
class Material;
class Mesh;
class Renderer;
class Texture2D;

// One mesh (or sub-mesh) to draw with one material, with the per-object values
// that travel as instance data.
struct DrawItem {
  const Mesh* mesh = nullptr;
  int subMesh = 0;
  const Material* material = nullptr;
  const Texture2D* texture = nullptr;  // null: white
  Matrix4x4 model{1.0f};
  Color color = Color::White();
  Vector4 mainTextureST{1, 1, 0, 0};
  Color emission = Color::Black();
  int renderQueue = 2000;
  int sortingOrder = 0;
  int stencilRef = 0;
  CompareFunction stencilComp = CompareFunction::Always;
  bool hasSortPoint = false;  // else the model's origin decides the depth
  Vector3 sortPoint{0};
  float depth = 0;  // distance along the camera's forward, filled by the renderer
  const Renderer* renderer = nullptr;
};

// The draws one camera collects from the renderers it sees. Storage is reused
// frame to frame.
class DrawQueue {
 public:
  void Clear() { items_.clear(); }
  void Add(const DrawItem& item) { items_.push_back(item); }
  std::vector<DrawItem>& items() { return items_; }
  const std::vector<DrawItem>& items() const { return items_; }
  const Camera* camera = nullptr;

  // The camera's projection as far as level-of-detail choices need it; until
  // set, every mesh draws at full detail.
  void SetView(const Vector3& eye, const Vector3& forward, float pixelsPerUnitAtUnitDepth, bool orthographic);
  // Screen pixels that one unit of a mesh drawn with `model` covers (0: unknown).
  float PixelsPerUnit(const Matrix4x4& model) const;

 private:
  std::vector<DrawItem> items_;
  Vector3 eye_{0};
  Vector3 forward_{0, 0, 1};
  float pixelsPerUnitAtUnitDepth_ = 0;
  bool orthographic_ = false;
};

}  // namespace engine
