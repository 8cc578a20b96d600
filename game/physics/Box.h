#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/sequence/Sequence.h"
#include "game/core/PrefabRef.h"
#include "game/physics/BoxController.h"

namespace engine {
class Collider;
class GameObject;
class MeshFilter;
class MeshRenderer;
class ParticleSystem;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class BoxTrailOverDistance;

// A landing effect shown once the box has travelled far enough since its last
// ground contact.
struct BoxCollisionEffects {
  engine::Ref<engine::ParticleSystem> particles;
  float requiredDistance = 0;
};

// The thrown object. Held until the launch; then it counts how far it went since
// it last touched the ground (trail, landing effects), kicks forward after a high
// flight, reports where it is every frame, and explodes at the end of the throw.
class Box : public engine::Behaviour {
 public:
  static constexpr int kGroundLayer = 10;
  static constexpr uint32_t kExplosionMask = 0x8000;  // layer 15: debris
  static constexpr float kExplosionRadius = 7.5f;

  BoxController::RopeType useRopeType = BoxController::RopeType::Stiff;
  engine::Ref<engine::Transform> visualHolder;
  PrefabRef boxDisappearEffect;  // the skin's explosion, copied at the end of the throw
  engine::Ref<BoxTrailOverDistance> boxTrail;
  std::vector<BoxCollisionEffects> collisionEffects;
  float explosionForce = 1000;
  float trailDistance = 0;
  bool forceEffects = false;
  bool isSkinnable = true;
  bool held = true;
  bool highFlight = false;
  float highLimit = 10;

  engine::MeshRenderer* Renderer();
  engine::MeshFilter* Filter();
  engine::Collider* Collider();
  engine::Rigidbody* Rigidbody();
  engine::Transform* VisualHolder() const { return visualHolder.get(); }
  bool IsSpecialBox() const { return !isSkinnable; }
  bool exploded() const { return exploded_; }

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  // The end-of-throw explosion; runs once, later calls end at once.
  engine::Sequence Explode();
  void Disable();
  void ForceChangeSkin() { ApplySkin(); }
  void ForceAllEffects(bool value);

 protected:
  virtual void OnLaunched();
  // The physics-step bookkeeping of a flying box.
  virtual void PhysicsStep();
  void SetupEffects();
  void ApplySkin();
  void HardLanding();
  void PlayLandingEffects(const engine::Vector3& at);
  void ResetTrail();

 private:
  engine::Ref<engine::MeshRenderer> renderer_;
  engine::Ref<engine::MeshFilter> filter_;
  engine::Ref<engine::Collider> collider_;
  engine::Ref<engine::Rigidbody> rigidbody_;
  bool exploded_ = false;
};

}  // namespace game
