#pragma once
#include <memory>

namespace engine {
class GameObject;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Prefab;
class Transform;
}  // namespace engine

namespace game {

// Copies of game templates (boxes, characters, slingshots) that stand in the UI
// only to be looked at: their bodies and colliders are taken off before they
// wake, their box logic and object sounds stay off, and the whole copy goes to
// the layer of the camera that draws it.
class UIPreviewModel {
 public:
  // Null when the template builds nothing.
  static engine::GameObject* Create(const engine::Prefab& prefab, engine::Transform* parent, int layer);
  // "_StencilRef" on every mesh renderer's own material of the copy.
  static void SetStencilRef(engine::GameObject* copy, int stencilRef);
  // The mesh changed while the preview keeps its largest side on the screen.
  static void SetMeshKeepingSize(engine::MeshFilter& filter, const std::shared_ptr<engine::Mesh>& mesh);
  // A box skin that is a template of its own carries its look in its mesh and
  // material: the preview's renderer takes those of the template's first renderer.
  // The preview keeps its size on the screen; nothing of the template wakes, and
  // nothing changes when it has no mesh.
  static void BorrowLook(const engine::Prefab& look, engine::MeshFilter& filter, engine::MeshRenderer& renderer);
  // A box skin without a model of its own: the preview wears the mesh and the texture
  // the thrown box wears for it, keeping its size on the screen. Nothing changes for an
  // index outside the skins.
  static void DressPlainBox(int skin, engine::MeshFilter& filter, engine::MeshRenderer& renderer);
};

}  // namespace game
