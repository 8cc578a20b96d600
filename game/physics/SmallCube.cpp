/*
 * Awake picks a full-saturation hue, keeps it in `color` and tints the cube's material with it;
 * Destroy later gives that same colour to the burst.
 */
#include "game/physics/SmallCube.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/core/SceneRefs.h"

namespace game {

void SmallCube::Awake() {
  color = engine::HSVToRGB(engine::Random::value(), 1, 1);
  if (auto* renderer = GetComponent<engine::Renderer>())
    if (engine::Material* m = renderer->material()) m->SetColor(color);
}

void SmallCube::Destroy() {
  if (explosion) {
    engine::GameObject* burst = engine::Instantiate(*explosion, SceneRefs::trashBin().get());
    // The burst is a child of the bin, not of the cube, so it outlives the cube removed below.
    burst->transform()->SetPosition(transform()->position());
    if (auto* ps = burst->GetComponent<engine::ParticleSystem>()) {
      ps->main.startColor = engine::MinMaxGradient(color);
      ps->Play();
    }
  }
  engine::Destroy(gameObject());
}

}  // namespace game
