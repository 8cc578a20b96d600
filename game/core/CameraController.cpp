/*
 * Keeps one camera controller per engine context and steers its virtual cameras: what they look
 * at, their priority, their offsets and the player camera's field of view and shake. Awake records
 * the offsets found on the cameras, and the reset methods return to those values. Modes are
 * switched by raising a camera's priority, not by turning cameras on and off. Shaking comes in two
 * forms, a timed sequence and a flag that Update acts on, and both move the followed target, not
 * the camera.
 */
#include "game/core/CameraController.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/sequence/Sequences.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {
// The instance lives in the current Context rather than in a global, so separate contexts do not
// share a controller.
struct CameraControllerSlot {
  engine::Ref<CameraController> instance;
};
engine::Ref<CameraController>& slot() { return engine::Context::Current().Require<CameraControllerSlot>().instance; }
}  // namespace

CameraController* CameraController::Instance() { return slot().get(); }

void CameraController::Awake() {
  // The first controller wins. A second one destroys its whole game object and leaves before
  // touching the slot or reading defaults.
  if (slot() && slot().get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  slot() = this;
  // The cameras must be assigned before this point: a camera missing here leaves its defaults at
  // their initial values for later resets.
  if (auto* f = playerFollowStage()) defaultPlayerFollowOffset = f->followOffset;
  if (auto* a = playerAimStage()) defaultPlayerAimOffset = a->trackedObjectOffset;
  if (auto* f = boxFollowStage()) defaultBoxFollowOffset = f->followOffset;
  if (auto* a = boxAimStage()) defaultBoxAimOffset = a->trackedObjectOffset;
  if (playerCam) defaultFieldOfView = playerCam->lens.fieldOfView;
}

void CameraController::OnDestroy() {
  // Checked so that a duplicate being destroyed does not clear the slot of the controller in use.
  if (slot().get() == this) slot() = nullptr;
}

engine::CameraFollowStage* CameraController::playerFollowStage() const {
  return playerCam ? &playerCam->followStage : nullptr;
}
engine::CameraAimStage* CameraController::playerAimStage() const { return playerCam ? &playerCam->aimStage : nullptr; }
engine::CameraFollowStage* CameraController::boxFollowStage() const { return boxCam ? &boxCam->followStage : nullptr; }
engine::CameraAimStage* CameraController::boxAimStage() const { return boxCam ? &boxCam->aimStage : nullptr; }

// A null target is allowed and detaches the camera, which is how RemoveFollowPlayer works.
void CameraController::Aim(engine::VirtualCamera* cam, engine::Transform* target) {
  if (!cam) return;
  cam->Follow = target;
  cam->LookAt = target;
}

void CameraController::FollowBox(engine::Transform* target) {
  Aim(boxCam.get(), target);
  if (boxCam) boxCam->priority = kBoxPriority;
}

void CameraController::FollowPlayer() {
  // Lowers the box camera instead of raising the player's; the box camera keeps its target.
  if (boxCam) boxCam->priority = 0;
}

void CameraController::SetPlayer(engine::Transform* target) {
  Aim(playerCam.get(), target);
  // Update's open-ended shake jitters around this stored position, while the timed shake reads its
  // own when it starts.
  if (target) shakeOrigin = target->localPosition();
}

void CameraController::RemoveFollowPlayer() { Aim(playerCam.get(), nullptr); }

void CameraController::BuildMode(engine::Transform* target) {
  Aim(buildCam.get(), target);
  if (buildCam) buildCam->priority = kBuildPriority;
}

void CameraController::SlotMachineMode(engine::Transform* target) {
  Aim(slotCam.get(), target);
  if (slotCam) slotCam->priority = kSlotPriority;
}

// Each update moves the rest of the way by the eased fraction, so the offsets
// arrive exactly when the tween does.
void CameraController::SetPlayerOffset(const engine::Vector3& follow, const engine::Vector3& aim, float duration) {
  // The tween's callback runs over later frames, so it goes through a Ref and stops acting once
  // the controller is gone.
  engine::Ref<CameraController> self = this;
  engine::tween::To<float>(
      this, [] { return 0.0f; },
      [self, follow, aim](const float& value) {
        CameraController* c = self.get();
        if (!c) return;
        const float v = engine::Mathf::Clamp01(value);
        // Steps of 0.25, 0.5 and 1 leave 0.75, 0.375 and then 0 of the gap. The last step lands on
        // the goal whatever came before.
        if (auto* f = c->playerFollowStage()) f->followOffset += (follow - f->followOffset) * v;
        if (auto* a = c->playerAimStage()) a->trackedObjectOffset += (aim - a->trackedObjectOffset) * v;
      },
      1.0f, duration);
}

void CameraController::ResetPlayerOffset(float duration) {
  SetPlayerOffset(defaultPlayerFollowOffset, defaultPlayerAimOffset, duration);
}

void CameraController::SetBoxOffset(const engine::Vector3& follow, const engine::Vector3& aim) {
  if (auto* f = boxFollowStage()) f->followOffset = follow;
  if (auto* a = boxAimStage()) a->trackedObjectOffset = aim;
}

void CameraController::ResetBoxOffset() { SetBoxOffset(defaultBoxFollowOffset, defaultBoxAimOffset); }

void CameraController::SetFieldOfViewOfPlayerCamera(float t) {
  if (!playerCam) return;
  // 0 gives the field of view recorded in Awake, 1 the pulled one and 0.5 the middle; values
  // outside that range are clamped.
  playerCam->lens.fieldOfView =
      defaultFieldOfView + (pulledFieldOfView - defaultFieldOfView) * engine::Mathf::Clamp01(t);
}

// −1 or 0 on each axis: integer draws in [−1, 1).
engine::Vector3 CameraController::ShakeStep(const engine::Vector3& origin, float magnitude) {
  // With magnitude 0.2 each axis gets -0.2 or 0, so the jitter lies to the negative side of the
  // origin. Z is left alone.
  const float a = static_cast<float>(engine::Random::Range(-1, 1));
  const float b = static_cast<float>(engine::Random::Range(-1, 1));
  return {origin.x + magnitude * a, origin.y + magnitude * b, origin.z};
}

void CameraController::ShakePlayerCamera(float duration, float magnitude) {
  engine::StartSequence(*this, ShakeRoutine(duration, magnitude));
}

engine::Sequence CameraController::ShakeRoutine(float duration, float magnitude) {
  engine::Transform* target = playerCam ? playerCam->Follow.get() : nullptr;
  if (!target) co_return;
  // The target can be destroyed between frames, so it is held by Ref and tested after each wait.
  engine::Ref<engine::Transform> held = target;
  const engine::Vector3 origin = target->localPosition();
  float elapsed = 0;
  while (elapsed < duration) {
    if (!held) co_return;
    // Each step starts from the saved origin, so the jitter does not add up, but other changes to
    // the local X or Y are overwritten meanwhile.
    held->SetLocalPosition(ShakeStep(origin, magnitude));
    elapsed += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  // Ends exactly where it began; with a duration of 0 the loop is skipped and this is the sole
  // write.
  if (held) held->SetLocalPosition(origin);
}

void CameraController::ShakePlayerCamera(float magnitude) {
  // Unlike the timed overload, this one runs until StopPlayerCameraShaking is called, and calling
  // it again just changes the strength.
  shakeAmplitude = magnitude;
  shaking = true;
}

void CameraController::StopPlayerCameraShaking() { shaking = false; }

void CameraController::Update() {
  if (!shaking || !playerCam) return;
  if (engine::Transform* target = playerCam->Follow.get()) target->SetLocalPosition(ShakeStep(shakeOrigin, shakeAmplitude));
}

// Without a brain there is nothing to blend, so the answer is false.
bool CameraController::IsCameraBlending() const { return cameraBrain && cameraBrain->IsBlending(); }

}  // namespace game
