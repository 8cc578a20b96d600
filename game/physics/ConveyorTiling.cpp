/*
 * Keeps a belt's texture in step with its stretch: UpdateTiling sets the repeat from blend shape 0
 * when asked, and Update moves the offset each frame.
 */
#include "game/physics/ConveyorTiling.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace game {

void ConveyorTiling::Awake() {
  beltRenderer = GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
  if (beltRenderer && beltRenderer->sharedMaterial())
    shaderId = beltRenderer->sharedMaterial()->shader().GetInstanceID();
}

void ConveyorTiling::UpdateTiling() {
  // Found again here, so that a call coming before this component's Awake still works.
  beltRenderer = GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
  engine::SkinnedMeshRenderer* belt = beltRenderer.get();
  if (!belt || !belt->sharedMaterial()) return;
  // With the default range, a weight of 50 gives t = 0.5 and a y scale of 1 + 4 * 0.5 = 3.
  const float t = belt->GetBlendShapeWeight(0) / 100;
  belt->material()->SetMainTextureScale({1, yTilingMinMax.x + (yTilingMinMax.y - yTilingMinMax.x) * t});
}

void ConveyorTiling::Update() {
  engine::SkinnedMeshRenderer* belt = beltRenderer.get();
  if (!belt) return;
  scrollOffset += scrollSpeed * engine::Time::deltaTime();
  engine::Material* material = belt->sharedMaterial() ? belt->material() : nullptr;
  if (material && material->shader().GetInstanceID() == shaderId) material->SetMainTextureOffset({0, scrollOffset});
}

}  // namespace game
