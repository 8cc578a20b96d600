#pragma once
#include "engine/core/Math.h"

namespace engine {

class Transform;

// Turns a virtual camera to look at its LookAt target plus an offset in the
// target's own frame, easing the turn with separate horizontal and vertical
// damping times. The camera keeps the world's up (no roll).
class CameraAimStage {
 public:
  Vector3 trackedObjectOffset{0};
  float horizontalDamping = 0.5f;  // seconds
  float verticalDamping = 0.5f;

  Vector3 LookAtPoint(const Transform& target) const;
  // The camera's rotation this frame, coming from `previous`; a negative
  // `deltaTime` looks straight at the point.
  Quaternion Rotation(const Quaternion& previous, const Vector3& cameraPosition, const Transform& target,
                      float deltaTime) const;

  // Heading (about +Y) and pitch (about the camera's right, positive looking
  // down) in degrees of a direction.
  static Vector2 YawPitch(const Vector3& direction);
};

}  // namespace engine
