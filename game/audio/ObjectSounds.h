#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Rigidbody;
}  // namespace engine

namespace game {

class Box;
class BoxController;
class SoundEffect;

// The thrown box's own sounds: impacts by how hard it hits, a wind that rises
// with its speed, and a ring when the launcher holding it is shot.
class ObjectSounds : public engine::Behaviour {
 public:
  SoundEffect* collisionLow = nullptr;
  SoundEffect* collisionMid = nullptr;
  SoundEffect* collisionHigh = nullptr;
  engine::Ref<engine::AudioSource> wind;
  SoundEffect* bulletHitAddon = nullptr;
  engine::LayerMask collisionLayerMask = engine::LayerMask::Everything();
  float angularVelocityThreshold = 1;
  float minSpeed = 0.5f;
  float maxSpeed = 5;
  engine::Ref<engine::Rigidbody> rigidbody;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  void OnLauncherHit(BoxController* launcher);
  void OnBoxHardLanding(Box* box);

 private:
  static void StopTrail();
};

}  // namespace game
