/*
 * Plays one effect when a collision begins, provided the other object's layer is in the mask.
 */
#include "game/audio/CollisionParticleEffects.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void CollisionParticleEffects::OnCollisionEnter(const engine::Collision& collision) {
  const engine::GameObject* other = collision.gameObject();
  if (!hitEffect || !other || !layerMask.Contains(other->layer())) return;
  // Without a contact point the effect plays where it already stands.
  if (collision.contactCount() > 0) hitEffect->transform()->SetPosition(collision.GetContact(0).point);
  hitEffect->Play();
}

}  // namespace game
