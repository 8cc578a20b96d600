#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/physics/BoxController.h"

namespace engine {
class Collider;
class ParticleRope;
class ParticleSystem;
class RopeAttachment;
class Transform;
}  // namespace engine

namespace game {

class HealthBar;
class Rope;

// The crane of crane mode: the box hangs on a simulated rope, every gun hit takes
// hit points, and at none the rope tears and the box flies free.
class CraneLauncher : public BoxController {
 public:
  engine::Ref<engine::ParticleSystem> boxSmoke;
  engine::Ref<engine::Collider> craneCollider;
  engine::Ref<engine::Transform> ropeHook;
  engine::Ref<engine::ParticleRope> rope;
  engine::Ref<engine::Transform> anchor;
  engine::Ref<engine::ParticleSystem> detatchEffect;
  engine::Ref<engine::ParticleSystem> hookSparks;
  engine::Ref<engine::RopeAttachment> attachment;
  std::vector<engine::Ref<Rope>> ropes;
  int maxHealth = 1;
  int health = 1;
  engine::Ref<HealthBar> healthBar;

  static constexpr float kSparksSpeed = 15;

  int Health() const { return health; }
  engine::RopeAttachment* Attachment() const { return attachment.get(); }

  void Init() override;
  void SetBox(Box* newBox) override;
  void OnBoxCreated() override;
  void Detach() override;

  void ReceiveDamage(int damage, const engine::Vector3& hitPoint);
  void HideRope();
  // The element the release tears: the last, or the first for a cut at the crane.
  static int TornElement(int elementCount, bool cutOnlyBox, RopeType boxRope);

 protected:
  void PhysicsStep() override;
  void AfterFrame() override;

 private:
  void SetupCrane();
  void SelectRope(Box* forBox);
  void UpdateHook();
  void TrackBoxWithCamera();
  void StopCameraTracking();
  void TearRope();
  void ApplyLaunchTorque();
};

}  // namespace game
