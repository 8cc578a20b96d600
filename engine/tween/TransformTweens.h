#pragma once
// Shortcuts for transforms. Each tween is bound to the transform: Kill(transform)
// reaches it and it ends when the transform is destroyed.
#include "engine/core/Math.h"
#include "engine/tween/RotationTween.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace engine::tween {

TweenOf<Vector3> Move(Transform& t, const Vector3& end, float duration);
TweenOf<float> MoveX(Transform& t, float end, float duration);
TweenOf<float> MoveY(Transform& t, float end, float duration);
TweenOf<float> MoveZ(Transform& t, float end, float duration);
TweenOf<Vector3> LocalMove(Transform& t, const Vector3& end, float duration);
TweenOf<float> LocalMoveX(Transform& t, float end, float duration);
TweenOf<float> LocalMoveY(Transform& t, float end, float duration);
TweenOf<float> LocalMoveZ(Transform& t, float end, float duration);
// Local scale.
TweenOf<Vector3> Scale(Transform& t, const Vector3& end, float duration);
TweenOf<Vector3> Scale(Transform& t, float end, float duration);
// Euler angles in degrees.
TweenOf<Vector3> Rotate(Transform& t, const Vector3& endEuler, float duration, RotateMode mode = RotateMode::Fast);
TweenOf<Vector3> LocalRotate(Transform& t, const Vector3& endEuler, float duration,
                             RotateMode mode = RotateMode::Fast);
TweenOf<Quaternion> LocalRotateQuaternion(Transform& t, const Quaternion& end, float duration);

}  // namespace engine::tween
