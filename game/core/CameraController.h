#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/sequence/Sequence.h"

namespace engine {
class CameraAimStage;
class CameraBrain;
class CameraFollowStage;
class Transform;
class VirtualCamera;
}  // namespace engine

namespace game {

// Points the game scene's virtual cameras at their targets and switches
// between them by priority: player view, box view (20) at the release, slot
// machine view (21) and build view (30) above it. Moves the player camera's
// offsets, widens its field of view while the slingshot is pulled, and shakes it.
class CameraController : public engine::Behaviour {
 public:
  static constexpr int kBoxPriority = 20;
  static constexpr int kSlotPriority = 21;
  static constexpr int kBuildPriority = 30;

  static CameraController* Instance();

  // Set in the scene.
  engine::Ref<engine::CameraBrain> cameraBrain;
  engine::Ref<engine::VirtualCamera> playerCam, boxCam, buildCam, slotCam;

  engine::Vector3 defaultPlayerFollowOffset{0}, defaultPlayerAimOffset{0};
  engine::Vector3 defaultBoxFollowOffset{0}, defaultBoxAimOffset{0};
  float defaultFieldOfView = 60;
  float pulledFieldOfView = 98;
  engine::Vector3 shakeOrigin{0};
  float shakeAmplitude = 0;
  bool shaking = false;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void FollowBox(engine::Transform* target);
  void FollowPlayer();
  void SetPlayer(engine::Transform* target);
  void RemoveFollowPlayer();
  void BuildMode(engine::Transform* target);
  void SlotMachineMode(engine::Transform* target);
  void SetPlayerOffset(const engine::Vector3& follow, const engine::Vector3& aim, float duration);
  void ResetPlayerOffset(float duration);
  void SetBoxOffset(const engine::Vector3& follow, const engine::Vector3& aim);
  void ResetBoxOffset();
  void SetFieldOfViewOfPlayerCamera(float t);
  void ShakePlayerCamera(float duration, float magnitude);
  void ShakePlayerCamera(float magnitude);
  void StopPlayerCameraShaking();
  bool IsCameraBlending() const;
  engine::Vector3 DefaultOffset() const { return defaultPlayerAimOffset; }
  engine::CameraAimStage* PlayerComposer() const { return playerAimStage(); }

  engine::CameraFollowStage* playerFollowStage() const;
  engine::CameraAimStage* playerAimStage() const;
  engine::CameraFollowStage* boxFollowStage() const;
  engine::CameraAimStage* boxAimStage() const;

 private:
  engine::Sequence ShakeRoutine(float duration, float magnitude);
  static void Aim(engine::VirtualCamera* cam, engine::Transform* target);
  static engine::Vector3 ShakeStep(const engine::Vector3& origin, float magnitude);
};

}  // namespace game
