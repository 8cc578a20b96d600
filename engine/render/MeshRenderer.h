#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshFilter;

// Draws the mesh of the MeshFilter on its object with its materials.
class MeshRenderer : public Renderer {
 public:
  // The common set-up in one call: adds a MeshFilter and a MeshRenderer to `go`.
  static MeshRenderer* AddTo(GameObject& go, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

  Bounds bounds() const override;
  void Submit(DrawQueue& queue, const Camera& camera) override;

 protected:
  // The mesh this renderer draws (the filter's; skinned renderers their own).
  virtual const Mesh* drawnMesh() const;

 private:
  MeshFilter* filter() const;
  mutable Ref<MeshFilter> filter_;
  // The world box of the last frame, kept while neither the mesh's box nor the
  // transform moved (most of a level stands still, and every camera asks).
  mutable Bounds localBounds_{};
  mutable Bounds worldBounds_{};
  mutable uint64_t boundsWorldVersion_ = 0;
};

}  // namespace engine
