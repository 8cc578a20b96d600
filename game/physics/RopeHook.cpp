/*
 * Answers each trigger contact with a Ground-layer collider by counting it, playing the hook's
 * particles and sounding the hit at the hook's position; other layers are ignored, and an unset
 * effect or sound is skipped.
 */
#include "game/physics/RopeHook.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/SoundEffect.h"
#include "game/audio/Sounds.h"
#include "game/core/SceneRefs.h"

namespace game {

void RopeHook::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject()->layer() != engine::Layers::Ground) return;
  ++groundHits_;
  if (hookHitParticles) hookHitParticles->Play();
  if (Sounds* sounds = SceneRefs::sounds(); sounds && sounds->ropeHookCollision)
    sounds->ropeHookCollision->Play3D(transform()->position(), 1);
}

}  // namespace game
