/*
 * Keeps a tree of transforms whose local position, rotation and scale are the source of truth,
 * with world matrices and rotations cached. Setters store local values and call MarkDirty, which
 * flags the subtree; the next world read runs UpdateWorld, which refreshes ancestors first. World
 * setters convert into the parent's space and go through the local setters. Changes to the
 * hierarchy keep parent_ and the parent's children_ in step and tell both sides through virtual
 * hooks.
 */
#include "engine/core/Transform.h"

#include <cstring>

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"

namespace engine {

Transform::Transform() = default;
Transform::~Transform() = default;

void Transform::MarkDirty() {
  hasChanged = true;
  // Stopping here relies on an invariant: refreshing a child refreshes its ancestors first, so a
  // clean transform never sits under a dirty one.
  if (dirty_) return;  // descendants are dirty too
  dirty_ = true;
  ++worldVersion_;
  for (Transform* c : children_) c->MarkDirty();
}

void Transform::UpdateWorld() const {
  if (!dirty_) return;
  // Applied right to left: scale, rotation, translation. With scale 2, a quarter turn from x to y
  // and an offset of (5,0,0), the point (1,0,0) goes to (2,0,0), (0,2,0) and then (5,2,0).
  Matrix4x4 local = glm::translate(Matrix4x4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(Matrix4x4(1.0f), localScale_);
  if (parent_) {
    world_ = parent_->localToWorldMatrix() * local;
    // Rotation is cached on its own because the matrix mixes in scale, and possibly shear, from
    // which it can't be read back directly.
    worldRotation_ = parent_->rotation() * localRotation_;
  } else {
    world_ = local;
    worldRotation_ = localRotation_;
  }
  dirty_ = false;
}

namespace {
// Bit for bit (a -0 for a 0 is a change), so a skipped set is exactly a no-op.
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

// Setting the pose it already has changes no matrix: the subtree keeps its
// cached world matrices (behaviours that pin a transform every frame are common).
void Transform::SetLocalPosition(const Vector3& p) {
  if (SameBits(p, localPosition_)) {
    // The flag records that a setter was called, even though worldVersion_ and the caches stay as
    // they are.
    hasChanged = true;
    return;
  }
  localPosition_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(const Quaternion& q) {
  // Normalised before comparing, since the stored value is normalised too: passing (2,0,0,0) over
  // the identity counts as no change.
  const Quaternion n = glm::normalize(q);
  if (SameBits(n, localRotation_)) {
    hasChanged = true;
    return;
  }
  localRotation_ = n;
  MarkDirty();
}
void Transform::SetLocalScale(const Vector3& s) {
  if (SameBits(s, localScale_)) {
    hasChanged = true;
    return;
  }
  localScale_ = s;
  MarkDirty();
}
void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
  const Quaternion n = glm::normalize(q);
  if (SameBits(p, localPosition_) && SameBits(n, localRotation_)) {
    hasChanged = true;
    return;
  }
  localPosition_ = p;
  localRotation_ = n;
  MarkDirty();
}
Vector3 Transform::localEulerAngles() const { return EulerAngles(localRotation_); }
void Transform::SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Euler(e)); }

// The reference points at the cache, so its contents change with later updates; copy it to keep an
// old pose.
const Matrix4x4& Transform::localToWorldMatrix() const {
  UpdateWorld();
  return world_;
}
Matrix4x4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

// Column 3 of a glm matrix holds the translation.
Vector3 Transform::position() const { return Vector3(localToWorldMatrix()[3]); }
void Transform::SetPosition(const Vector3& p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}
Quaternion Transform::rotation() const {
  UpdateWorld();
  return worldRotation_;
}
void Transform::SetRotation(const Quaternion& q) {
  // World rotation is parent times local, so multiplying by the parent's inverse on the left
  // leaves the local part.
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  SetPosition(p);
  SetRotation(q);
}
Vector3 Transform::eulerAngles() const { return EulerAngles(rotation()); }
void Transform::SetEulerAngles(const Vector3& e) { SetRotation(Euler(e)); }

// Multiplies local scales component by component and ignores rotation: 3 under a parent of 2 gives
// 6. Under a rotated, unevenly scaled chain this is only an approximation, as the true result has
// shear.
Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
  return s;
}

Vector3 Transform::right() const { return rotation() * vec3::right; }
Vector3 Transform::up() const { return rotation() * vec3::up; }
Vector3 Transform::forward() const { return rotation() * vec3::forward; }
void Transform::SetRight(const Vector3& v) { SetRotation(FromToRotation(vec3::right, v)); }
void Transform::SetUp(const Vector3& v) { SetRotation(FromToRotation(vec3::up, v)); }
void Transform::SetForward(const Vector3& v) { SetRotation(LookRotation(v, vec3::up)); }

Vector3 Transform::TransformPoint(const Vector3& p) const {
  return Vector3(localToWorldMatrix() * Vector4(p, 1.0f));
}
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  return Vector3(worldToLocalMatrix() * Vector4(p, 1.0f));
}
// Uses rotation only, so length is kept; TransformVector also applies scale.
Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }
Vector3 Transform::TransformVector(const Vector3& v) const {
  // With w = 0 the translation drops out; points use w = 1 to include it.
  return Vector3(localToWorldMatrix() * Vector4(v, 0.0f));
}
Vector3 Transform::InverseTransformVector(const Vector3& v) const {
  return Vector3(worldToLocalMatrix() * Vector4(v, 0.0f));
}

void Transform::Translate(const Vector3& delta, Space relativeTo) {
  if (relativeTo == Space::World) {
    SetPosition(position() + delta);
  } else {
    // The delta is turned but not scaled, so its length is in world units even under a scaled
    // parent.
    SetPosition(position() + TransformDirection(delta));
  }
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
  Quaternion q = Euler(eulers);
  if (relativeTo == Space::Self) {
    // Multiplying on the right turns about the transform's own axes, on the left (below) about the
    // world's.
    SetLocalRotation(localRotation_ * q);
  } else {
    SetRotation(q * rotation());
  }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
  if (relativeTo == Space::Self) {
    SetLocalRotation(localRotation_ * AngleAxis(degrees, axis));
  } else {
    SetRotation(AngleAxis(degrees, axis) * rotation());
  }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  Quaternion q = AngleAxis(degrees, axis);
  // Turns the offset from the pivot: position (3,0,0) about point (1,0,0), half a turn around z,
  // has offset (2,0,0), which becomes (-2,0,0) and lands at (-1,0,0).
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  Vector3 d = worldPosition - position();
  // Closer than about a millionth of a unit there is no usable direction, so the rotation is left
  // alone.
  if (SqrMagnitude(d) < 1e-12f) return;
  SetRotation(LookRotation(d, worldUp));
}
void Transform::LookAt(const Transform& target, const Vector3& worldUp) { LookAt(target.position(), worldUp); }

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
  }
  return gameObject()->RootIndex();
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) {
    gameObject()->SetRootIndex(index);
    return;
  }
  auto& sib = parent_->children_;
  auto it = std::find(sib.begin(), sib.end(), this);
  sib.erase(it);
  // The index counts places after the removal: moving A to 2 in [A,B,C] leaves [B,C], and
  // inserting at 2 gives [B,C,A]. Too large an index means last, which SetAsLastSibling relies on.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
  parent_->OnChildrenChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (Transform* c : children_) {
    if (c->gameObject()->name == head) {
      if (slash == std::string_view::npos) return c;
      // When names repeat, a match lacking the rest of the path doesn't end the search; the next
      // sibling of that name is tried.
      if (Transform* r = c->Find(path.substr(slash + 1))) return r;
    }
  }
  return nullptr;
}

// Counts a transform as a child of itself, which is how SetParent also rejects itself as parent.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

void Transform::DetachChildren() {
  // SetParent removes each child from children_, which would upset a loop over the original.
  auto copy = children_;
  for (Transform* c : copy) c->SetParent(nullptr, true);
}

void Transform::RemoveChild(Transform* child) {
  std::erase(children_, child);
  OnChildrenChanged();
}

void Transform::BumpHierarchyVersion() {
  ++hierarchyVersion_;
  for (Transform* c : children_) c->BumpHierarchyVersion();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  ENGINE_ASSERT(!newParent || !newParent->IsChildOf(*this),
                "SetParent would make a transform its own ancestor: move the would-be parent out of this subtree "
                "first");
  // A transform cannot become its own descendant.
  if (newParent && newParent->IsChildOf(*this)) return;
  ENGINE_ASSERT(!newParent || Context::Current().Owns(*newParent->gameObject()),
                "SetParent onto another context's object: objects of two runtimes cannot share a hierarchy");
  // The world pose must be read before relinking, while the old parent chain still defines it.
  Vector3 wp = position();
  Quaternion wr = rotation();
  Vector3 ws = lossyScale();
  Transform* old = parent_;
  if (old) old->RemoveChild(this);
  parent_ = newParent;
  if (newParent) {
    newParent->children_.push_back(this);
    // This hook runs before the local values are converted, so an override still sees those
    // relative to the old parent.
    newParent->OnChildrenChanged();
  }
  if (worldPositionStays) {
    localPosition_ = newParent ? newParent->InverseTransformPoint(wp) : wp;
    localRotation_ = newParent ? glm::inverse(newParent->rotation()) * wr : wr;
    Vector3 ps = newParent ? newParent->lossyScale() : Vector3(1);
    // Divides out the parent's scale per axis: world 6 under a parent of 2 gives 3. An axis the
    // parent flattens to 0 gets 0 instead of a division by zero.
    localScale_ = Vector3(ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, ps.z != 0 ? ws.z / ps.z : 0);
  }
  // A flag still set would make MarkDirty return early and skip the children.
  dirty_ = false;  // force propagation
  MarkDirty();
  BumpHierarchyVersion();
  gameObject()->OnParentChanged(old ? old->gameObject() : nullptr);
  OnParentChanged();
}

}  // namespace engine
