#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale in a hierarchy with ordered children. World values
// are cached and recomputed when the transform or an ancestor changes.
class Transform : public Component {
 public:
  Transform();
  ~Transform() override;

  // Local values
  const Vector3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p);
  const Quaternion& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q);
  const Vector3& localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s);
  Vector3 localEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& e);
  void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);

  // World values
  Vector3 position() const;
  void SetPosition(const Vector3& p);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
  Vector3 eulerAngles() const;
  void SetEulerAngles(const Vector3& e);
  Vector3 lossyScale() const;

  Vector3 right() const;
  Vector3 up() const;
  Vector3 forward() const;
  void SetRight(const Vector3& v);
  void SetUp(const Vector3& v);
  void SetForward(const Vector3& v);

  const Matrix4x4& localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;

  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const;
  Vector3 InverseTransformDirection(const Vector3& d) const;
  Vector3 TransformVector(const Vector3& v) const;
  Vector3 InverseTransformVector(const Vector3& v) const;

  void Translate(const Vector3& delta, Space relativeTo = Space::Self);
  void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
  void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = vec3::up);
  void LookAt(const Transform& target, const Vector3& worldUp = vec3::up);

  // Hierarchy
  Transform* parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A direct child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& other) const;
  void DetachChildren();

  // Bumped whenever the world pose may have changed; systems that mirror
  // transforms (physics) compare it with the value they last saw.
  uint64_t worldVersion() const { return worldVersion_; }
  // Bumped on this transform and its whole subtree whenever its chain of
  // ancestors changes (a SetParent here or above); systems that bind to an
  // ancestor (a collider to its rigid body) compare it with the value they saw.
  uint64_t hierarchyVersion() const { return hierarchyVersion_; }
  bool hasChanged = true;

 protected:
  // Called after this transform's parent changed.
  virtual void OnParentChanged() {}
  // Called after a child was added, removed or reordered.
  virtual void OnChildrenChanged() {}
  void MarkDirty();

 private:
  friend class GameObject;
  friend class Context;
  void UpdateWorld() const;
  void RemoveChild(Transform* child);
  void BumpHierarchyVersion();

  Vector3 localPosition_{0};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;

  mutable bool dirty_ = true;
  mutable Matrix4x4 world_{1.0f};
  mutable Quaternion worldRotation_{1, 0, 0, 0};
  uint64_t worldVersion_ = 1;
  uint64_t hierarchyVersion_ = 1;
};

}  // namespace engine
