/*
 * Moves the player camera's aim up or down each frame from the height of the target over the
 * reference. Track must come first, since it finds the camera and the resting offset; Stop puts
 * that offset back at once.
 */
#include "game/core/CameraBoxOffset.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "game/core/CameraController.h"

namespace game {

engine::CameraAimStage* CameraBoxOffset::aimStage() const { return aimCamera_ ? &aimCamera_->aimStage : nullptr; }

void CameraBoxOffset::Track(engine::Transform* t, engine::Transform* r) {
  target = t;
  reference = r;
  tracking = true;
  CameraController* controller = GetComponent<CameraController>();
  if (!controller) controller = CameraController::Instance();
  if (controller) {
    defaultAimOffset = controller->defaultPlayerAimOffset;
    aimCamera_ = controller->playerCam.get();
  }
}

void CameraBoxOffset::Stop() {
  tracking = false;
  if (auto* a = aimStage()) a->trackedObjectOffset = defaultAimOffset;
}

void CameraBoxOffset::MoveAim(const engine::Vector3& goal, float fraction) {
  engine::CameraAimStage* a = aimStage();
  if (!a) return;
  // Covers a share of the remaining gap: at a 0.02 s frame, 4% when raising and 1% when lowering.
  // The clamp stops a long frame from overshooting.
  a->trackedObjectOffset += (goal - a->trackedObjectOffset) * engine::Mathf::Clamp01(fraction);
}

void CameraBoxOffset::RaiseAim(float dt) { MoveAim(defaultAimOffset + engine::Vector3(0, 1, 0), 2 * dt); }
void CameraBoxOffset::LowerAim(float dt) { MoveAim(defaultAimOffset, 0.5f * dt); }

void CameraBoxOffset::Update() {
  if (!tracking || !target || !reference) return;
  const float dt = engine::Time::deltaTime();
  const float d = target->position().y - reference->position().y;
  if (d > 0) {
    RaiseAim(dt);
    lastDelta = d;
    holdTimer = 0;
    return;
  }
  if (d < 0 && lastDelta > 0) {
    // The box has just dropped below: hold the raised aim a while.
    if (holdTimer <= 0) {
      // Storing the negative value sends the next frames past this branch to the countdown at the
      // end of Update, so the aim rests for 1.5 s before it starts to sink.
      lastDelta = d;
      holdTimer = 1.5f;
      RaiseAim(dt);
    } else {
      holdTimer -= dt;
      if (holdTimer <= 0) {
        LowerAim(dt);
        lastDelta = d;
      } else {
        RaiseAim(dt);
      }
    }
    return;
  }
  if (d < 0 && lastDelta < 0 && holdTimer <= 0) {
    LowerAim(dt);
    lastDelta = d;
    return;
  }
  holdTimer -= dt;
}

}  // namespace game
