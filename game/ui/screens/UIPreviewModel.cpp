/*
 * Builds display copies of templates and changes the look of renderers that already stand in the
 * UI. Create and BorrowLook both instantiate under an inactive stand; Create moves its copy out
 * before the stand is destroyed, while BorrowLook takes a mesh and material and lets the copy go
 * with it. Both dressing methods swap meshes through SetMeshKeepingSize, so they can run one after
 * the other without the preview growing or shrinking.
 */
#include "game/ui/screens/UIPreviewModel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Prefab.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/audio/ObjectSounds.h"
#include "game/core/GameResources.h"
#include "game/core/NamedMeshes.h"
#include "game/core/NamedTextures.h"
#include "game/core/SceneRefs.h"
#include "game/core/TransformExtensions.h"
#include "game/physics/Box.h"

namespace game {

engine::GameObject* UIPreviewModel::Create(const engine::Prefab& prefab, engine::Transform* parent, int layer) {
  // Built under an inactive stand so nothing of it wakes before it is made harmless.
  engine::GameObject* stand = engine::GameObject::Create("[PreviewStand]");
  stand->SetActive(false);
  engine::GameObject* copy = engine::Instantiate(prefab, stand->transform());
  if (copy) {
    // Taken off at once, not at some later point, because SetParent below may put the copy under
    // an active parent. The copy is inactive here, hence the `true` that includes inactive
    // objects.
    for (auto* body : copy->GetComponentsInChildren<engine::Rigidbody>(true)) engine::DestroyImmediate(body);
    for (auto* collider : copy->GetComponentsInChildren<engine::Collider>(true)) engine::DestroyImmediate(collider);
    // A box in a shop must not hear the launch nor report where it is.
    for (auto* box : copy->GetComponentsInChildren<Box>(true)) box->SetEnabled(false);
    for (auto* sounds : copy->GetComponentsInChildren<ObjectSounds>(true)) sounds->SetEnabled(false);
    TransformExtensions::SetLayerRecursively(copy, layer);
    // Last step on the copy: from here it follows the parent's active state, and destroying the
    // stand no longer takes it along. `false` keeps the local pose, now read relative to the new
    // parent.
    copy->transform()->SetParent(parent, false);
  }
  engine::DestroyImmediate(stand);
  return copy;
}

void UIPreviewModel::SetStencilRef(engine::GameObject* copy, int stencilRef) {
  if (!copy) return;
  for (auto* r : copy->GetComponentsInChildren<engine::MeshRenderer>(true))
    if (engine::Material* m = r->material()) m->SetFloat("_StencilRef", static_cast<float>(stencilRef));
}

void UIPreviewModel::SetMeshKeepingSize(engine::MeshFilter& filter, const std::shared_ptr<engine::Mesh>& mesh) {
  // Largest side of the mesh bounds, or 0 for a null mesh, which turns the rescaling below off.
  auto extent = [](const engine::Mesh* m) {
    const engine::Vector3 size = m ? m->bounds().size() : engine::Vector3(0);
    return std::max({size.x, size.y, size.z});
  };
  const float before = extent(filter.sharedMesh().get()), after = extent(mesh.get());
  // With an old largest side of 2 and a new one of 4, a scale of 1 becomes 0.5, so the side still
  // measures 2. The check also keeps a zero size from dividing or flattening the scale.
  if (before > 0 && after > 0)
    filter.transform()->SetLocalScale(filter.transform()->localScale() * (before / after));
  // Swapped after measuring, since the old size is read from the filter itself.
  filter.SetSharedMesh(mesh);
}

void UIPreviewModel::BorrowLook(const engine::Prefab& look, engine::MeshFilter& filter,
                                engine::MeshRenderer& renderer) {
  engine::GameObject* stand = engine::GameObject::Create("[PreviewStand]");
  stand->SetActive(false);
  if (engine::GameObject* copy = engine::Instantiate(look, stand->transform())) {
    engine::MeshRenderer* source = copy->GetComponentInChildren<engine::MeshRenderer>(true);
    engine::MeshFilter* mesh = source ? source->GetComponent<engine::MeshFilter>() : nullptr;
    if (mesh && mesh->sharedMesh()) {
      SetMeshKeepingSize(filter, mesh->sharedMesh());
      // The shared material is handed over, not an instance belonging to the copy, which is
      // destroyed below.
      renderer.SetSharedMaterial(source->sharedMaterialPtr());
    }
  }
  engine::DestroyImmediate(stand);
}

void UIPreviewModel::DressPlainBox(int skin, engine::MeshFilter& filter, engine::MeshRenderer& renderer) {
  GameResources* resources = SceneRefs::gameResources().get();
  if (!resources || skin < 0 || skin >= static_cast<int>(resources->boxSkins.size())) return;
  // A mesh that isn't found leaves the current one in place, and the texture is still applied.
  if (auto mesh = NamedMeshes::FindMesh(resources->BoxMeshOfSkin(skin))) SetMeshKeepingSize(filter, mesh);
  if (engine::Material* material = renderer.material())
    material->SetMainTexture(NamedTextures::Find(resources->boxSkins[static_cast<size_t>(skin)].skin));
}

}  // namespace game
