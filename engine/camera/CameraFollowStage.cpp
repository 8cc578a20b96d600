/*
 * Places a virtual camera relative to its follow target. The binding mode picks a frame, the
 * offset turned into that frame gives the desired position, and Position covers a damped part of
 * the way there, returning the result without storing it.
 */
#include "engine/camera/CameraFollowStage.h"

#include "engine/camera/CameraDamping.h"
#include "engine/core/Transform.h"

namespace engine {

Quaternion CameraFollowStage::BindingRotation(const Transform& target) const {
  switch (bindingMode) {
    case FollowBinding::WorldSpace:
      return IdentityQuaternion();
    case FollowBinding::LockToTarget:
      return target.rotation();
    case FollowBinding::LockToTargetWithWorldUp: {
      const Vector3 flat = ProjectOnPlane(target.forward(), vec3::up);
      // A target looking straight up or down has no heading; keep the world's.
      return SqrMagnitude(flat) > 1e-8f ? LookRotation(flat, vec3::up) : IdentityQuaternion();
    }
  }
  return IdentityQuaternion();
}

Vector3 CameraFollowStage::DesiredPosition(const Transform& target) const {
  return target.position() + BindingRotation(target) * followOffset;
}

Vector3 CameraFollowStage::Position(const Vector3& previous, const Transform& target, float deltaTime) const {
  const Vector3 desired = DesiredPosition(target);
  if (deltaTime < 0) return desired;
  const Quaternion frame = BindingRotation(target);
  // Measured in the binding frame so each axis eases by its own time: with damping 1, a step of
  // 0.02 s covers about 8.8 % of that axis's gap.
  Vector3 local = glm::inverse(frame) * (desired - previous);
  local.x = CameraDamp(local.x, damping.x, deltaTime);
  local.y = CameraDamp(local.y, damping.y, deltaTime);
  local.z = CameraDamp(local.z, damping.z, deltaTime);
  return previous + frame * local;
}

}  // namespace engine
