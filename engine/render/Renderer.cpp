/*
 * Keeps a renderer's material slots and turns a mesh into queued draws. Two parallel vectors
 * describe the slots, one with the materials and one with the ownership flags, and the setters
 * change both together so that their sizes match. Enabling and disabling the component adds it to
 * the current registry and takes it out again. SubmitMesh fills an item from the material first
 * and then lays the property block over it, so the block wins.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {
// Gives sharedMaterialPtr something to return by reference when there are no slots.
const std::shared_ptr<Material> kNoMaterial;
}

Renderer::~Renderer() = default;

Material* Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0].get(); }

const std::shared_ptr<Material>& Renderer::sharedMaterialPtr() const {
  return materials_.empty() ? kNoMaterial : materials_[0];
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  if (materials_.empty()) {
    materials_.push_back(std::move(m));
    owned_.push_back(false);
    return;
  }
  // Clearing the flag makes the next material() call copy the new material instead of writing to
  // the shared one.
  materials_[0] = std::move(m);
  owned_[0] = false;
}

Material* Renderer::material() {
  if (materials_.empty()) return nullptr;
  // Later calls find the flag set and return the same copy until the slot is assigned again.
  if (!owned_[0] && materials_[0]) {
    materials_[0] = materials_[0]->Instantiate();
    owned_[0] = true;
  }
  return materials_[0].get();
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
  SetSharedMaterial(std::move(m));
  // Must come after SetSharedMaterial, which clears the flag and makes sure that slot 0 exists.
  owned_[0] = true;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> m) {
  materials_ = std::move(m);
  owned_.assign(materials_.size(), false);
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
  for (size_t i = 0; i < materials_.size(); ++i) {
    if (!owned_[i] && materials_[i]) {
      materials_[i] = materials_[i]->Instantiate();
      owned_[i] = true;
    }
  }
  return materials_;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> m) {
  materials_ = std::move(m);
  owned_.assign(materials_.size(), true);
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }

void Renderer::GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }

// A box without size at the object's position, for renderers that do not override this.
Bounds Renderer::bounds() const { return {transform()->position(), Vector3(0)}; }

void Renderer::Submit(DrawQueue&, const Camera&) {}

void Renderer::OnEnable() { RenderRegistry::Add(RenderRegistry::Current().renderers, this); }

void Renderer::OnDisable() { RenderRegistry::Remove(RenderRegistry::Current().renderers, this); }

void Renderer::SubmitMesh(DrawQueue& queue, const Mesh& full, const Matrix4x4& model) const {
  if (materials_.empty()) return;
  // Detail smaller than a pixel costs a software rasteriser set-up work for nothing.
  const Mesh& mesh = full.hasDetailLevels() ? full.ForPixelsPerUnit(queue.PixelsPerUnit(model)) : full;
  std::shared_ptr<Texture2D> blockTexture;
  const bool hasBlock = !block_.isEmpty();
  if (hasBlock) block_.values.TryGetTexture(ShaderProperty::MainTex, blockTexture);
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    // With 2 materials and 4 sub-meshes the slots used are 0, 1, 1, 1.
    const Material* m = materials_[std::min<size_t>(s, materials_.size() - 1)].get();
    // An empty slot drops only its own sub-mesh; the others are still drawn.
    if (!m || mesh.GetSubMesh(s).indexCount == 0) continue;
    DrawItem item;
    // The item takes addresses, not ownership, so mesh, material and texture must outlive the
    // queued draw.
    item.mesh = &mesh;
    item.subMesh = s;
    item.material = m;
    item.texture = m->mainTexture().get();
    item.model = model;
    item.color = m->color();
    item.mainTextureST = m->mainTextureST();
    item.emission = m->emissionColor();
    item.renderQueue = m->renderQueue();
    item.sortingOrder = sortingOrder;
    item.stencilRef = m->stencilRef();
    item.stencilComp = m->stencilComp();
    item.renderer = this;
    // Each property is overridden by itself: a block holding only a colour leaves the material's
    // texture and stencil values in place.
    if (hasBlock) {
      Vector4 v;
      if (block_.values.TryGetVector(ShaderProperty::Color, v)) item.color = {v.x, v.y, v.z, v.w};
      if (block_.values.TryGetVector(ShaderProperty::MainTex_ST, v)) item.mainTextureST = v;
      if (block_.values.TryGetVector(ShaderProperty::EmissionColor, v)) item.emission = {v.x, v.y, v.z, v.w};
      if (block_.values.TryGetVector(ShaderProperty::StencilRef, v)) item.stencilRef = static_cast<int>(v.x);
      if (block_.values.TryGetVector(ShaderProperty::StencilComp, v))
        item.stencilComp = ToCompareFunction(static_cast<int>(v.x));
      if (blockTexture) item.texture = blockTexture.get();
    }
    queue.Add(item);
  }
}

}  // namespace engine
