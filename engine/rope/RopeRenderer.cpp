/*
 * Copies a rope's particles into a tube mesh after the frame's updates. Awake hands the mesh to
 * the MeshFilter once; Rebuild then refills that same mesh, so the filter needs no new assignment.
 */
#include "engine/rope/RopeRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderService.h"
#include "engine/rope/ParticleRope.h"

namespace engine {

RopeRenderer::RopeRenderer() : mesh_(std::make_shared<Mesh>()) {
  mesh_->name = "Rope";
  mesh_->MarkDynamic();
}

RopeRenderer::~RopeRenderer() = default;

void RopeRenderer::Awake() {
  MeshFilter* filter = GetComponent<MeshFilter>();
  if (!filter) filter = gameObject()->AddComponent<MeshFilter>();
  filter->SetSharedMesh(mesh_);
}

void RopeRenderer::LateUpdate() {
  // The tube is only ever drawn.
  if (!RenderService::Drawing()) return;
  Rebuild();
}

void RopeRenderer::Rebuild() {
  tube_.Clear();
  ParticleRope* rope = GetComponent<ParticleRope>();
  if (rope && rope->isLoaded()) {
    // Particles are in world space while the mesh is drawn through this object's transform, so
    // that transform is undone here.
    const Matrix4x4 toLocal = transform()->worldToLocalMatrix();
    const auto& world = rope->particlePositions();
    for (const RopeStrand& strand : rope->strands()) {
      local_.clear();
      for (int i = strand.firstParticle; i <= strand.lastParticle; ++i)
        local_.push_back(Vector3(toLocal * Vector4(world[static_cast<size_t>(i)], 1.0f)));
      // One radius serves the whole strand, taken from its first particle.
      BuildTube(local_, rope->GetParticleRadius(strand.firstParticle) * radiusScale, sides, tube_);
    }
  }
  // Also runs without a loaded rope: the cleared tube then empties the mesh, leaving no stale one
  // on screen.
  mesh_->EditVertices() = tube_.vertices;
  mesh_->EditNormals() = tube_.normals;
  mesh_->EditUVs() = tube_.uvs;
  mesh_->EditIndices() = tube_.indices;
  mesh_->MarkChanged();
}

}  // namespace engine
