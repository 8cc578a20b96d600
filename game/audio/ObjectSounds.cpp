/*
 * Turns physics and game events into sound for one object. A collision passes the sound switch and
 * the layer mask, stops the shared trail effect, then picks one of three effects by impact speed.
 * Separately, each physics step sets the wind source's volume and pitch from the body's speed.
 */
#include "game/audio/ObjectSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/SoundEffect.h"
#include "game/audio/Sounds.h"
#include "game/core/GameEvents.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtils.h"
#include "game/core/SceneRefs.h"

namespace game {

void ObjectSounds::Awake() {
  rigidbody = GetComponent<engine::Rigidbody>();
  wind = GetComponent<engine::AudioSource>();
}

void ObjectSounds::OnEnable() {
  ListenWhileEnabled(GameEvents::launcherDamaged(), [this](BoxController* l) { OnLauncherHit(l); });
  ListenWhileEnabled(GameEvents::boxHardLanding(), [this](Box* b) { OnBoxHardLanding(b); });
}

void ObjectSounds::OnDisable() {
  StopTrail();
  if (wind) wind->Stop();
}

void ObjectSounds::StopTrail() {
  if (Sounds* sounds = SceneRefs::sounds(); sounds && sounds->trailSfx) sounds->trailSfx->Stop();
}

void ObjectSounds::OnLauncherHit(BoxController*) {
  if (bulletHitAddon) bulletHitAddon->Play3D(transform()->position(), 1);
}

void ObjectSounds::OnBoxHardLanding(Box*) { StopTrail(); }

void ObjectSounds::OnCollisionEnter(const engine::Collision& collision) {
  if (!GameManager::IsSoundEnabled()) return;
  const engine::GameObject* other = collision.gameObject();
  if (!other || !collisionLayerMask.Contains(other->layer())) return;
  StopTrail();
  const float s = engine::Magnitude(collision.relativeVelocity());
  // Speed 3 plays the low effect at 0.3, speed 6 the middle one at 0.5, and speed 9 the high one
  // at 0.7 halved to 0.35. The result replaces the volume that Play has just set on the source.
  const float volume = s / 15 + 0.1f;
  const bool hard = s >= 7;
  SoundEffect* effect = s < 4 ? collisionLow : hard ? collisionHigh : collisionMid;
  if (!effect) return;
  // The hardest impacts are the loudest clips, so they play at half the level.
  if (engine::AudioSource* source = effect->Play(1)) source->volume = hard ? volume * 0.5f : volume;
}

void ObjectSounds::FixedUpdate() {
  if (!wind) return;
  if (!GameManager::IsSoundEnabled()) {
    // The source is muted, not stopped, so a later step can raise the volume again once sound is
    // back on.
    wind->volume = 0;
    return;
  }
  const float s = rigidbody ? engine::Magnitude(rigidbody->velocity()) : 0.0f;
  // With the default limits, speed 2.75 lies halfway, giving volume 0.5 and pitch 0.625.
  wind->volume = GameUtils::Remap(s, minSpeed, maxSpeed, 0, 1);
  wind->pitch = GameUtils::Remap(s, minSpeed, maxSpeed, 0, 1.25f);
}

}  // namespace game
