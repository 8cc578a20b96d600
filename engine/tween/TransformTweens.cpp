/*
 * Builds position, scale and rotation tweens for a transform. Move, LocalMove and Scale share two
 * templates, one for a whole vector and one for a single axis, each given a getter and setter pair
 * at compile time. Rotations given as Euler angles go through RotationTo instead. The callbacks
 * hold a plain pointer to the transform and own nothing.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace engine::tween {
namespace {
// These wrappers give the three properties one signature, so that each pair can be a template
// argument below.
Vector3 WorldPosition(const Transform& t) { return t.position(); }
void SetWorldPosition(Transform& t, const Vector3& v) { t.SetPosition(v); }
Vector3 LocalPosition(const Transform& t) { return t.localPosition(); }
void SetLocalPosition(Transform& t, const Vector3& v) { t.SetLocalPosition(v); }
Vector3 LocalScale(const Transform& t) { return t.localScale(); }
void SetLocalScale(Transform& t, const Vector3& v) { t.SetLocalScale(v); }

template <Vector3 (*Get)(const Transform&), void (*Set)(Transform&, const Vector3&)>
TweenOf<Vector3> Whole(Transform& t, const Vector3& end, float duration) {
  // The lambdas outlive this call, so they capture a pointer by value and not the reference
  // parameter.
  Transform* p = &t;
  return To<Vector3>(p, [p] { return Get(*p); }, [p](const Vector3& v) { Set(*p, v); }, end, duration);
}

// One axis, leaving the others to whatever moves them meanwhile.
template <Vector3 (*Get)(const Transform&), void (*Set)(Transform&, const Vector3&)>
TweenOf<float> Axis(Transform& t, int axis, float end, float duration) {
  Transform* p = &t;
  return To<float>(
      p, [p, axis] { return Get(*p)[axis]; },
      [p, axis](const float& v) {
        // The vector is read afresh on every write. With MoveX and MoveY running together, each
        // puts back the other's latest value; a vector kept from the start would undo it.
        Vector3 value = Get(*p);
        value[axis] = v;
        Set(*p, value);
      },
      end, duration);
}
}  // namespace

TweenOf<Vector3> Move(Transform& t, const Vector3& end, float duration) {
  return Whole<WorldPosition, SetWorldPosition>(t, end, duration);
}
TweenOf<float> MoveX(Transform& t, float end, float duration) {
  // The axis index is 0 for x, 1 for y and 2 for z, here and in the local versions.
  return Axis<WorldPosition, SetWorldPosition>(t, 0, end, duration);
}
TweenOf<float> MoveY(Transform& t, float end, float duration) {
  return Axis<WorldPosition, SetWorldPosition>(t, 1, end, duration);
}
TweenOf<float> MoveZ(Transform& t, float end, float duration) {
  return Axis<WorldPosition, SetWorldPosition>(t, 2, end, duration);
}

TweenOf<Vector3> LocalMove(Transform& t, const Vector3& end, float duration) {
  return Whole<LocalPosition, SetLocalPosition>(t, end, duration);
}
TweenOf<float> LocalMoveX(Transform& t, float end, float duration) {
  // Works in the parent's space. Under a rotated parent this x differs from MoveX's, and a world
  // move there can change several local components.
  return Axis<LocalPosition, SetLocalPosition>(t, 0, end, duration);
}
TweenOf<float> LocalMoveY(Transform& t, float end, float duration) {
  return Axis<LocalPosition, SetLocalPosition>(t, 1, end, duration);
}
TweenOf<float> LocalMoveZ(Transform& t, float end, float duration) {
  return Axis<LocalPosition, SetLocalPosition>(t, 2, end, duration);
}

TweenOf<Vector3> Scale(Transform& t, const Vector3& end, float duration) {
  return Whole<LocalScale, SetLocalScale>(t, end, duration);
}
// One number for a uniform scale, passed on to the vector version.
TweenOf<Vector3> Scale(Transform& t, float end, float duration) { return Scale(t, Vector3(end), duration); }

TweenOf<Vector3> Rotate(Transform& t, const Vector3& endEuler, float duration, RotateMode mode) {
  Transform* p = &t;
  // The mode matters only for the path: Fast turns 350 degrees into 10 the other way,
  // FastBeyond360 goes the whole 350.
  return RotationTo(
      p, [p] { return p->rotation(); }, [p](const Quaternion& q) { p->SetRotation(q); }, endEuler, duration, mode);
}

TweenOf<Vector3> LocalRotate(Transform& t, const Vector3& endEuler, float duration, RotateMode mode) {
  Transform* p = &t;
  return RotationTo(
      p, [p] { return p->localRotation(); }, [p](const Quaternion& q) { p->SetLocalRotation(q); }, endEuler,
      duration, mode);
}

TweenOf<Quaternion> LocalRotateQuaternion(Transform& t, const Quaternion& end, float duration) {
  Transform* p = &t;
  // Tweens the quaternion itself, so there are no Euler angles and no RotateMode here, and whole
  // turns can't be asked for.
  return To<Quaternion>(
      p, [p] { return p->localRotation(); }, [p](const Quaternion& q) { p->SetLocalRotation(q); }, end, duration);
}

}  // namespace engine::tween
