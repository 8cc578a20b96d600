/*
 * Arms a trigger collider on waking and, at the box's first touch, plays the explosion, pushes the
 * box and switches off its own collider and renderer. The object itself stays, with the spent flag
 * blocking further touches.
 */
#include "game/physics/Mine.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/audio/Sounds.h"

namespace game {

void Mine::Awake() {
  Spawnable::Awake();
  mineCollider = GetComponent<engine::Collider>();
  if (mineCollider) mineCollider->SetIsTrigger(true);
}

void Mine::OnTriggerEnter(engine::Collider& other) {
  if (!IsBox(other) || spent_) return;
  DropFrame();
  Explode(other);
}

void Mine::Explode(engine::Collider& other) {
  const engine::Vector3 at = transform()->position();
  SpawnEffects(particles, at);
  PlaySound3D(&Sounds::bigParticleExplosionSfx, at);
  // A velocity change ignores the body's mass: a power of 10 adds 5 forward and 5 up.
  if (engine::Rigidbody* body = other.attachedRigidbody())
    body->AddForce(Push(UpgradeValue(UpgradeType::MinePower)), engine::ForceMode::VelocityChange);
  PlaySound(&Sounds::explodeMine);
  Deactivate();
}

void Mine::Deactivate() {
  spent_ = true;
  if (mineCollider) mineCollider->SetEnabled(false);
  if (bodyRenderer) bodyRenderer->SetEnabled(false);
}

}  // namespace game
