/*
 * Blends shape offsets into a private mesh on the CPU. The setters only mark the state dirty;
 * PrepareFrame then rebuilds once however many weights changed, and drawnMesh chooses between the
 * blended and the shared mesh.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/render/Mesh.h"

namespace engine {

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  // All weights go back to zero, even when the same mesh is set again.
  weights_.assign(mesh_ ? mesh_->blendShapeCount() : 0, 0.0f);
  dirty_ = true;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  return index >= 0 && index < static_cast<int>(weights_.size()) ? weights_[index] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (!mesh_ || index < 0 || index >= mesh_->blendShapeCount()) return;
  // The mesh may have gained shapes since it was set; weights already stored are kept.
  if (static_cast<int>(weights_.size()) < mesh_->blendShapeCount()) weights_.resize(mesh_->blendShapeCount(), 0.0f);
  if (weights_[index] == weight) return;
  weights_[index] = weight;
  dirty_ = true;
}

void SkinnedMeshRenderer::PrepareFrame() {
  // The version check catches edits made to the shared mesh itself, which do not set the dirty
  // flag.
  if (mesh_ && (dirty_ || builtVersion_ != mesh_->version())) Rebuild();
}

const Mesh* SkinnedMeshRenderer::drawnMesh() const {
  if (!mesh_) return nullptr;
  bool anyWeight = false;
  for (float w : weights_) anyWeight = anyWeight || w != 0.0f;
  // With all weights at zero the shared mesh is drawn directly, as it is before the first rebuild.
  return anyWeight && blended_ ? blended_.get() : mesh_.get();
}

void SkinnedMeshRenderer::Rebuild() {
  dirty_ = false;
  builtVersion_ = mesh_->version();
  if (!blended_) {
    blended_ = std::make_unique<Mesh>(*mesh_);
    blended_->MarkDynamic();
  }
  Mesh& out = *blended_;
  // Starts from the unblended data again, or the offsets would add up with each rebuild.
  out.EditVertices() = mesh_->vertices();
  out.EditNormals() = mesh_->normals();
  out.EditUVs() = mesh_->uv();
  out.EditColors() = mesh_->colors();
  for (int s = 0; s < mesh_->blendShapeCount() && s < static_cast<int>(weights_.size()); ++s) {
    // Weights are percentages: at 50, an offset of 0.2 moves the vertex by 0.1.
    const float w = weights_[s] / 100.0f;
    const BlendShape* shape = mesh_->GetBlendShape(s);
    if (w == 0.0f || !shape) continue;
    auto& v = out.EditVertices();
    for (size_t i = 0; i < v.size() && i < shape->deltaVertices.size(); ++i) v[i] += shape->deltaVertices[i] * w;
    auto& n = out.EditNormals();
    for (size_t i = 0; i < n.size() && i < shape->deltaNormals.size(); ++i) n[i] += shape->deltaNormals[i] * w;
  }
  // The added offsets change the normals' length, so they are normalised once, after the last
  // shape.
  for (Vector3& n : out.EditNormals()) n = Normalized(n);
  // Keep the sub-mesh layout: copy the index ranges as they are.
  if (out.indices().size() != mesh_->indices().size()) {
    for (int s = 0; s < mesh_->subMeshCount(); ++s) out.SetTriangles(mesh_->GetTriangles(s), s);
  }
  out.RecalculateBounds();
  out.MarkChanged(false);
}

}  // namespace engine
