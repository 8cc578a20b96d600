#pragma once

namespace engine {
class GameObject;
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
};

}  // namespace game
