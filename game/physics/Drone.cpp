/*
 * Follows the launched box up and down and blows up at its first touch. The boxMoved event drives
 * Track, which moves the flying part within the heights set in Awake and runs the sound by
 * distance. OnTriggerEnter leads to Explode, which pushes the box and hides the flying part.
 */
#include "game/physics/Drone.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "game/audio/Sounds.h"
#include "game/core/GameEvents.h"
#include "game/core/GameUtils.h"

namespace game {

void Drone::Awake() {
  Spawnable::Awake();
  const float top = UpgradeValue(UpgradeType::DroneHeight);
  heightRange = {drone ? drone->position().y : transform()->position().y, top};
  if (_lineRenderer && _lineRenderer->positionCount() > 1) _lineRenderer->SetPosition(1, {0, top, 0});
}

void Drone::OnEnable() {
  ListenWhileEnabled(GameEvents::boxMoved(), [this](engine::Transform* box) { Track(box); });
}

void Drone::OnDisable() {
  StopFlySound();
}

void Drone::StopFlySound() {
  if (engine::AudioSource* source = flySource.get())
    if (source->isPlaying()) source->Stop();
  flySource = nullptr;
}

void Drone::Track(engine::Transform* box) {
  // A drone that has blown stays silent and still.
  if (!box || !drone || !drone->gameObject()->activeSelf()) return;
  const engine::Vector3 from = drone->position();
  const float target = engine::Mathf::Clamp(box->position().y - 0.1f, heightRange.x, heightRange.y);
  // Covers ten times the frame time of the remaining gap, about a sixth at 60 frames per second.
  // The clamp keeps frames longer than 0.1 s from overshooting.
  drone->SetPosition(engine::Lerp(from, {from.x, target, from.z}, engine::Mathf::Clamp01(engine::Time::deltaTime() * 10)));

  const engine::Vector3 at = drone->position();
  const bool near = engine::Distance(box->position(), at) < kHearDistance && box->position().x < at.x + kHearPast;
  if (!near) {
    StopFlySound();
  } else if (!flySource) {
    flySource = PlaySound3D(&Sounds::flyDrone, at);
  }
}

engine::Vector3 Drone::Push(float power, float speed) {
  // Speed 18 lies halfway from 1 to 35, so k = 0.5125, and a power of 10 pushes by (2.05, 3.075).
  const float k = engine::Mathf::Clamp(GameUtils::Remap(speed, 1, 35, 1, 0.025f), 0.025f, 1.0f);
  return {0.4f * power * k, 0.6f * power * k, 0};
}

void Drone::OnTriggerEnter(engine::Collider& other) {
  if (!IsBox(other) || exploded_) return;
  Explode(other);
}

void Drone::Explode(engine::Collider& other) {
  exploded_ = true;
  const engine::Vector3 at = drone ? drone->position() : transform()->position();
  SpawnEffects(particles, at);
  PlaySound3D(&Sounds::bigParticleExplosionSfx, at);
  if (engine::Rigidbody* body = other.attachedRigidbody())
    body->AddForce(Push(UpgradeValue(UpgradeType::DronePower), engine::Magnitude(body->velocity())),
                   engine::ForceMode::VelocityChange);
  // Hiding the flying part also makes Track return early from now on, so the sound has to be
  // stopped here.
  if (drone) drone->gameObject()->SetActive(false);
  StopFlySound();
  PlaySound3D(&Sounds::explodeMine, at);
}

}  // namespace game
