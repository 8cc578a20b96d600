#include "engine/camera/CameraBrain.h"

#include "engine/camera/CameraRegistry.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

CameraBrain::~CameraBrain() {
  if (registry_) registry_->Remove(this);
}

void CameraBrain::OnEnable() {
  registry_ = &Context::Current().Require<CameraRegistry>();
  registry_->Add(this);
}

void CameraBrain::OnDisable() {
  if (registry_) registry_->Remove(this);
  registry_ = nullptr;
}

bool CameraBrain::IsBlending() const {
  if (blending_) return true;
  if (!registry_ || !hasOutput_ || defaultBlend.isCut()) return false;
  VirtualCamera* best = registry_->Best();
  return best && best != live_.get();
}

void CameraBrain::ManualUpdate(float deltaTime) {
  if (!registry_) return;
  UpdateCameras(deltaTime);
  VirtualCamera* best = registry_->Best();
  if (best != live_.get()) SwitchTo(best);
  VirtualCamera* live = live_.get();
  if (!live) return;

  if (blending_) {
    elapsed_ += deltaTime;
    if (VirtualCamera* from = from_.get(); from && from->isActiveAndEnabled()) fromState_ = from->state();
    // A tolerance, so a 0.5 s blend at 60 frames per second ends on its 30th frame despite rounding.
    if (elapsed_ >= defaultBlend.time - 1e-5f) {
      blending_ = false;
      from_.Reset();
    }
  }
  output_ = blending_ ? CameraState::Lerp(fromState_, live->state(), defaultBlend.Weight(elapsed_)) : live->state();
  Apply();
}

void CameraBrain::UpdateCameras(float deltaTime) {
  for (VirtualCamera* c : registry_->cameras())
    if (c->isActiveAndEnabled()) c->UpdateState(deltaTime);
}

void CameraBrain::SwitchTo(VirtualCamera* next) {
  if (!next || !hasOutput_ || defaultBlend.isCut()) {
    blending_ = false;
    from_.Reset();
  } else {
    // Blend from what the camera shows now: the old live camera while it runs, or
    // (after an interrupted blend or a removed camera) the last pose, held still.
    fromState_ = output_;
    from_ = blending_ ? nullptr : live_.get();
    blending_ = true;
    elapsed_ = 0;
  }
  live_ = next;
}

void CameraBrain::Apply() {
  hasOutput_ = true;
  transform()->SetPositionAndRotation(output_.position, output_.rotation);
  if (auto* camera = GetComponent<Camera>()) {
    camera->fieldOfView = output_.lens.fieldOfView;
    camera->orthographicSize = output_.lens.orthographicSize;
    camera->nearClipPlane = output_.lens.nearClipPlane;
    camera->farClipPlane = output_.lens.farClipPlane;
  }
}

}  // namespace engine
