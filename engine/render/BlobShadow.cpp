/*
 * Draws a soft disc under an object in place of a real shadow. On each Submit it finds the ground
 * below, then fades and widens the disc with height before queueing a quad laid along the surface.
 */
#include "engine/render/BlobShadow.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderDefaults.h"

namespace engine {
namespace {
struct GroundQueryState {
  BlobShadow::GroundQuery query;
};
constexpr float kLift = 0.02f;  // above the ground so the disc does not fight its depth
}  // namespace

void BlobShadow::SetGroundQuery(GroundQuery query) {
  // The query is stored in the current Context, so all blob shadows running under it share one.
  Context::Current().Require<GroundQueryState>().query = std::move(query);
}

void BlobShadow::OnEnable() {
  Renderer::OnEnable();
  castShadows = false;
  if (sharedMaterials().empty()) SetSharedMaterial(RenderDefaults::Current().shadowMaterial());
}

bool BlobShadow::FindGround(const Vector3& from, Vector3& point, Vector3& normal) const {
  // Without a query the ground is a flat plane at groundHeight, found only from 0 to maxHeight
  // below the object.
  const auto& query = Context::Current().Require<GroundQueryState>().query;
  if (query) return query(from, maxHeight, point, normal);
  if (from.y < groundHeight || from.y - groundHeight > maxHeight) return false;
  point = {from.x, groundHeight, from.z};
  normal = vec3::up;
  return true;
}

Bounds BlobShadow::bounds() const { return {transform()->position(), Vector3(radius * 2 + maxHeight)}; }

void BlobShadow::Submit(DrawQueue& queue, const Camera&) {
  Renderer* caster = caster_.get();
  if (!caster) {
    caster = GetComponentInChildren<MeshRenderer>();
    caster_ = caster;
  }
  // The disc follows the caster's visibility; with no mesh renderer found it is still drawn.
  if (caster && (!caster->castShadows || !caster->isActiveAndEnabled())) return;
  const Vector3 from = transform()->position();
  Vector3 hit, normal;
  if (!FindGround(from, hit, normal)) return;
  const float height = std::max(0.0f, from.y - hit.y);
  // At height 1 with maxHeight 4, fade is 0.75 and the diameter below grows by 15%. The floor on
  // maxHeight avoids dividing by zero.
  const float fade = 1.0f - std::clamp(height / std::max(maxHeight, 1e-3f), 0.0f, 1.0f);
  if (fade <= 0) return;
  const float diameter = radius * 2 * (1.0f + height * 0.15f);
  // The quad faces -Z: turn it to face along the ground normal.
  Matrix4x4 model = glm::mat4_cast(FromToRotation(vec3::back, Normalized(normal)));
  model[3] = Vector4(hit + normal * kLift, 1);
  // Scaling on the right acts in the quad's own space, leaving the translation set above
  // untouched.
  model = model * glm::scale(Matrix4x4(1.0f), Vector3(diameter, diameter, 1));
  const size_t before = queue.items().size();
  SubmitMesh(queue, *RenderDefaults::Current().quad(), model);
  // Only items appended by this SubmitMesh call are faded.
  for (size_t i = before; i < queue.items().size(); ++i) queue.items()[i].color.a *= opacity * fade;
}

}  // namespace engine
