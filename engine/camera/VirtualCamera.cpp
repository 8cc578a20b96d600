#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

VirtualCamera::~VirtualCamera() {
  if (registry_) registry_->Remove(this);
}

void VirtualCamera::OnEnable() {
  registry_ = &Context::Current().Require<CameraRegistry>();
  activationOrder_ = registry_->Add(this);
  // A camera coming back takes its place at once rather than easing from where it was left.
  snap_ = true;
}

void VirtualCamera::OnDisable() {
  if (registry_) registry_->Remove(this);
  registry_ = nullptr;
}

void VirtualCamera::UpdateState(float deltaTime) {
  const int frame = Time::frameCount();
  if (frame == updatedFrame_) return;
  updatedFrame_ = frame;
  const float dt = snap_ ? -1.0f : deltaTime;
  snap_ = false;

  Transform* self = transform();
  Vector3 position = self->position();
  Quaternion rotation = self->rotation();
  if (Transform* target = Follow.get()) position = followStage.Position(position, *target, dt);
  if (Transform* target = LookAt.get()) rotation = aimStage.Rotation(rotation, position, *target, dt);
  // The transform holds the camera's pose without noise, so damping never chases the wobble.
  self->SetPositionAndRotation(position, rotation);

  state_.position = position;
  state_.rotation = rotation;
  state_.lens = lens;
  noise.Apply(state_, deltaTime);
}

}  // namespace engine
