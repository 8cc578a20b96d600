/*
 * Computes a camera rotation that faces a point on the target. The directions to that point and of
 * the previous rotation are both split into yaw and pitch, which are damped separately and rebuilt
 * with zero roll.
 */
#include "engine/camera/CameraAimStage.h"

#include <cmath>

#include "engine/camera/CameraDamping.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"

namespace engine {

Vector3 CameraAimStage::LookAtPoint(const Transform& target) const {
  return target.position() + target.rotation() * trackedObjectOffset;
}

Vector2 CameraAimStage::YawPitch(const Vector3& direction) {
  const Vector3 d = Normalized(direction);
  // Rounding can push the component just past 1, where asin gives NaN.
  return {std::atan2(d.x, d.z) * Mathf::Rad2Deg, -std::asin(Mathf::Clamp(d.y, -1.0f, 1.0f)) * Mathf::Rad2Deg};
}

Quaternion CameraAimStage::Rotation(const Quaternion& previous, const Vector3& cameraPosition,
                                    const Transform& target, float deltaTime) const {
  const Vector3 toTarget = LookAtPoint(target) - cameraPosition;
  // A target at the camera's position gives no direction to face.
  if (SqrMagnitude(toTarget) < 1e-10f) return previous;
  const Vector2 desired = YawPitch(toTarget);
  if (deltaTime < 0) return Euler(desired.y, desired.x, 0);
  const Vector2 from = YawPitch(previous * vec3::forward);
  // Takes the short way round: from 170 to -170 degrees is a turn of +20, not -340.
  const float yaw = from.x + CameraDamp(Mathf::DeltaAngle(from.x, desired.x), horizontalDamping, deltaTime);
  const float pitch = from.y + CameraDamp(desired.y - from.y, verticalDamping, deltaTime);
  return Euler(pitch, yaw, 0);
}

}  // namespace engine
