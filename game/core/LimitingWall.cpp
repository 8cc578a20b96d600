/*
 * Tints the wall and swaps its two texts every frame from one flag, using the materials gathered
 * once in Start.
 */
#include "game/core/LimitingWall.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void LimitingWall::Start() {
  materials.clear();
  // Renderers added to the list after this loop stay untinted.
  for (auto& m : meshes)
    if (m) materials.push_back(m->material());
}

void LimitingWall::Update() {
  const engine::Color c = limited_ ? engine::Color(0, 1, 0, 0.3f) : engine::Color(1, 0, 0, 0.3f);
  for (engine::Material* m : materials) m->SetColor(c);
  if (shootText) shootText->SetActive(limited_);
  if (dontShootText) dontShootText->SetActive(!limited_);
}

}  // namespace game
