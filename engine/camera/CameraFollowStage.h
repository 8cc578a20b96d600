#pragma once
#include "engine/core/Math.h"

namespace engine {

class Transform;

// How a follow offset is read.
enum class FollowBinding {
  LockToTargetWithWorldUp,  // in the target's frame, turned only about the world's up
  LockToTarget,             // in the target's full frame
  WorldSpace,               // in world axes
};

// Keeps a virtual camera at an offset from its Follow target, easing towards it
// with a damping time per axis of the binding frame.
class CameraFollowStage {
 public:
  Vector3 followOffset{0, 0, -10};
  FollowBinding bindingMode = FollowBinding::LockToTargetWithWorldUp;
  Vector3 damping{1, 1, 1};  // seconds; 0 follows rigidly

  Quaternion BindingRotation(const Transform& target) const;
  Vector3 DesiredPosition(const Transform& target) const;
  // The camera's position this frame, coming from `previous`; a negative
  // `deltaTime` jumps straight to the desired position.
  Vector3 Position(const Vector3& previous, const Transform& target, float deltaTime) const;
};

}  // namespace engine
