/*
 * Copies the emission flag to the children's active state every frame. The system is looked up
 * again only when this component is enabled.
 */
#include "game/audio/DisableParticleChild.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void DisableParticleChild::OnEnable() { parentSystem = GetComponentInParent<engine::ParticleSystem>(); }

void DisableParticleChild::Update() {
  if (!parentSystem) return;
  const bool show = parentSystem->emission.enabled;
  for (engine::Transform* child : transform()->children()) child->gameObject()->SetActive(show);
}

}  // namespace game
