/*
 * Finds the mesh through the object's MeshFilter, computes its world box and queues it for
 * drawing. Both bounds and Submit go through drawnMesh, so an override of it changes what is
 * measured and what is drawn together.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {

// An existing filter is reused and its mesh replaced, but a new renderer is added on each call.
MeshRenderer* MeshRenderer::AddTo(GameObject& go, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
  MeshFilter* f = go.GetComponent<MeshFilter>();
  if (!f) f = go.AddComponent<MeshFilter>();
  f->SetSharedMesh(std::move(mesh));
  auto* r = go.AddComponent<MeshRenderer>();
  r->SetSharedMaterial(std::move(material));
  return r;
}

// The lookup is repeated while no filter is found, so one added later is still picked up.
MeshFilter* MeshRenderer::filter() const {
  MeshFilter* f = filter_.get();
  if (!f) {
    f = GetComponent<MeshFilter>();
    filter_ = f;
  }
  return f;
}

const Mesh* MeshRenderer::drawnMesh() const {
  MeshFilter* f = filter();
  return f ? f->mesh() : nullptr;
}

Bounds MeshRenderer::bounds() const {
  const Mesh* m = drawnMesh();
  if (!m) return Renderer::bounds();
  const Bounds& local = m->bounds();
  const Transform& t = *transform();
  const Matrix4x4& w = t.localToWorldMatrix();
  if (boundsWorldVersion_ == t.worldVersion() && localBounds_.center == local.center &&
      localBounds_.extents == local.extents)
    return worldBounds_;
  // The box of the transformed box: centre moves, extents through |M|.
  const Vector3 centre = Vector3(w * Vector4(local.center, 1.0f));
  // Absolute columns give the largest reach on each axis: extents (1, 1, 1) turned 45 degrees
  // about z reach about 1.414 in x and y, and 1 in z.
  const glm::mat3 a(w);
  const Vector3 e = glm::abs(a[0]) * local.extents.x + glm::abs(a[1]) * local.extents.y +
                    glm::abs(a[2]) * local.extents.z;
  localBounds_ = local;
  worldBounds_ = {centre, e};
  boundsWorldVersion_ = t.worldVersion();
  return worldBounds_;
}

void MeshRenderer::Submit(DrawQueue& queue, const Camera&) {
  const Mesh* m = drawnMesh();
  if (!m || m->vertexCount() == 0) return;
  SubmitMesh(queue, *m, transform()->localToWorldMatrix());
}

}  // namespace engine
