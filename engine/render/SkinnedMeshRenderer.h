#pragma once
#include <memory>
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace engine {

class Mesh;

// A renderer with its own mesh and blend-shape weights (0-100). The blended
// mesh is rebuilt on the CPU when a weight or the mesh changes.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);

  float GetBlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);  // ignored for shapes the mesh lacks

  void PrepareFrame() override;

 protected:
  const Mesh* drawnMesh() const override;

 private:
  void Rebuild();
  std::shared_ptr<Mesh> mesh_;
  std::unique_ptr<Mesh> blended_;
  std::vector<float> weights_;
  uint64_t builtVersion_ = 0;
  bool dirty_ = true;
};

}  // namespace engine
