/*
 * Draws a sprite with the default quad: SubmitMesh queues it like any mesh, then Submit adjusts
 * the new items' tint, texture and uvs.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderDefaults.h"

namespace engine {

void SpriteRenderer::OnEnable() {
  Renderer::OnEnable();
  // A material assigned before enabling is kept.
  if (sharedMaterials().empty()) SetSharedMaterial(RenderDefaults::Current().spriteMaterial());
}

Bounds SpriteRenderer::bounds() const {
  const Vector3 s = transform()->lossyScale();
  // Half the diagonal does not depend on rotation: 3 by 4 units give 2.5.
  const float r = 0.5f * glm::length(Vector2(size.x * s.x, size.y * s.y));
  return {transform()->position(), Vector3(r)};
}

void SpriteRenderer::Submit(DrawQueue& queue, const Camera&) {
  const Mesh& quad = *RenderDefaults::Current().quad();
  // Items before this index belong to earlier submissions and must stay untouched.
  const size_t before = queue.items().size();
  SubmitMesh(queue, quad, transform()->localToWorldMatrix() * glm::scale(Matrix4x4(1.0f), Vector3(size, 1)));
  for (size_t i = before; i < queue.items().size(); ++i) {
    DrawItem& d = queue.items()[i];
    d.color = d.color * color;
    if (texture) d.texture = texture.get();
    // The quad's uvs run 0..1: the rect becomes tiling and offset, flips mirror it.
    const float sx = flipX ? -uvRect.width : uvRect.width, sy = flipY ? -uvRect.height : uvRect.height;
    // Example: x 0.25 and width 0.5, flipped, give tiling -0.5 and offset 0.75, so u runs from
    // 0.75 down to 0.25.
    d.mainTextureST = {sx, sy, flipX ? uvRect.xMax() : uvRect.x, flipY ? uvRect.yMax() : uvRect.y};
  }
}

}  // namespace engine
