#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

class Camera;
class DrawQueue;
class Material;
class Mesh;

// Base of everything drawn in 3D. Holds the materials: `sharedMaterial()` is
// the one shared with other renderers; `material()` gives this renderer its own
// copy the first time it is asked for (writes through it touch no one else).
// Enabled renderers of active objects are drawn by every camera whose culling
// mask holds their layer.
class Renderer : public Behaviour {
 public:
  ~Renderer() override;

  // Slot 0
  Material* sharedMaterial() const;
  const std::shared_ptr<Material>& sharedMaterialPtr() const;
  void SetSharedMaterial(std::shared_ptr<Material> m);
  // Copy-on-write: the first call replaces the shared material with a copy owned here.
  Material* material();
  // Assigns a material this renderer uses as its own (no copy is made when it is next asked for).
  void SetMaterial(std::shared_ptr<Material> m);

  // All slots (one per sub-mesh)
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> m);
  // Every slot copied on first use, as material() does for slot 0.
  const std::vector<std::shared_ptr<Material>>& materials();
  void SetMaterials(std::vector<std::shared_ptr<Material>> m);

  // Overrides on top of the materials (no copies).
  void SetPropertyBlock(const MaterialPropertyBlock& block);
  void GetPropertyBlock(MaterialPropertyBlock& out) const;
  bool HasPropertyBlock() const { return !block_.isEmpty(); }

  bool castShadows = true;  // also decides whether a BlobShadow on the object is drawn
  bool receiveShadows = true;
  int sortingOrder = 0;  // among transparent draws: higher draws later

  // World-space bounds (the mesh's bounds through the transform).
  virtual Bounds bounds() const;

  // Adds this renderer's draws for `camera` (called once per camera per frame).
  virtual void Submit(DrawQueue& queue, const Camera& camera);
  // Runs once per frame before any camera draws (particles simulate, trails record).
  virtual void PrepareFrame() {}

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Adds one draw per sub-mesh, each with its material slot (the last slot repeats).
  void SubmitMesh(DrawQueue& queue, const Mesh& mesh, const Matrix4x4& model) const;

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> owned_;  // per slot: a copy made for (or given to) this renderer
  MaterialPropertyBlock block_;
};

}  // namespace engine
