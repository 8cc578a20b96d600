/*
 * Derives a rectangle and a local position from anchors, pivot, size delta, anchored position and
 * the parent's rectangle. Setters of anchors, pivot and size mark the node and its descendants
 * dirty and then resolve the node alone; descendants catch up when their rectangle is next needed
 * or in ResolveTree. The transform's local position can also be set directly, so SyncFromTransform
 * turns such moves back into an anchored position before that value is read or replaced.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

RectTransform* RectTransform::parentRect() const { return parentRect_; }

Vector2 RectTransform::ParentSize() const {
  RectTransform* p = parentRect();
  return p ? p->rect().size() : Vector2(0, 0);
}

// The point in the parent's space from which the anchored position is measured. For a parent
// spanning -100 to 100, anchors 0 and 1 and pivot 0.25, it lies at -50.
Vector2 RectTransform::AnchorReference() const {
  RectTransform* p = parentRect();
  if (!p) return {0, 0};
  const Rect& r = p->rect();
  Vector2 f = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  return r.min() + r.size() * f;
}

// A local position other than the last one written here means the transform was moved directly.
// The reference saved with that write is used, as the parent's rectangle may have changed since.
void RectTransform::SyncFromTransform() const {
  const Vector3& local = localPosition();
  if (local == writtenLocal_) return;
  anchoredPosition_ = Vector2(local) - writtenReference_;
  writtenLocal_ = local;
}

void RectTransform::WriteLocalPosition() const {
  Vector2 ref = AnchorReference();
  Vector3 local(ref + anchoredPosition_, localPosition().z);
  writtenReference_ = ref;
  writtenLocal_ = local;
  if (local != localPosition()) const_cast<RectTransform*>(this)->SetLocalPosition(local);
}

void RectTransform::Resolve() const {
  if (!rectDirty_) return;
  // The parent goes first because size and reference both come from its rectangle. The sync must
  // precede WriteLocalPosition, which would otherwise overwrite a direct move.
  if (RectTransform* p = parentRect()) p->Resolve();
  SyncFromTransform();
  // With a parent 200 wide, anchors 0.25 and 0.75 and a size delta of 20, the width is 120; a
  // pivot of 0.5 puts the left edge at -60.
  Vector2 size = ParentSize() * (anchorMax_ - anchorMin_) + sizeDelta_;
  Rect r{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  if (!(r == rect_)) {
    rect_ = r;
    ++rectVersion_;
  }
  rectDirty_ = false;
  WriteLocalPosition();
}

void RectTransform::MarkSubtreeDirty() {
  for (Transform* c : children()) {
    auto* rc = dynamic_cast<RectTransform*>(c);
    // A dirty child can be skipped with everything below it, since Resolve cleans a node only
    // after its parents. The walk also stops at a plain Transform, whose children have no parent
    // rectangle to depend on.
    if (!rc || rc->rectDirty_) continue;
    rc->rectDirty_ = true;
    rc->MarkSubtreeDirty();
  }
}

void RectTransform::MarkRectDirty() {
  SyncFromTransform();
  rectDirty_ = true;
  ++rectVersion_;
  MarkSubtreeDirty();
}

void RectTransform::ResolveTree() {
  Resolve();
  for (Transform* c : children())
    if (auto* rc = dynamic_cast<RectTransform*>(c)) rc->ResolveTree();
}

void RectTransform::OnParentChanged() {
  // Must come before AnchorReference, which reads the new parent through it.
  parentRect_ = dynamic_cast<RectTransform*>(parent());
  // Reparenting that kept the world position moved the local one: the anchored
  // position follows it. Reparenting that kept local values keeps it as it was.
  if (localPosition() != writtenLocal_) {
    anchoredPosition_ = Vector2(localPosition()) - AnchorReference();
    writtenLocal_ = localPosition();
    writtenReference_ = AnchorReference();
  }
  rectDirty_ = true;
  ++rectVersion_;
  MarkSubtreeDirty();
  Resolve();
}

Vector2 RectTransform::anchoredPosition() const {
  SyncFromTransform();
  return anchoredPosition_;
}

Vector3 RectTransform::anchoredPosition3D() const {
  SyncFromTransform();
  return {anchoredPosition_, localPosition().z};
}

const Rect& RectTransform::rect() const {
  Resolve();
  return rect_;
}

void RectTransform::SetAnchoredPosition(const Vector2& v) {
  SyncFromTransform();
  if (v == anchoredPosition_ && !rectDirty_) return;
  anchoredPosition_ = v;
  // Resolve writes the position only if the node was dirty; the call after it covers a clean node.
  Resolve();
  WriteLocalPosition();
}

void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
  SetAnchoredPosition(Vector2(v));
  Vector3 local = localPosition();
  if (local.z != v.z) {
    local.z = v.z;
    SetLocalPosition(local);
    // Recorded so that the next sync does not take the new depth for a direct move.
    writtenLocal_ = local;
  }
}

void RectTransform::SetAnchorMin(const Vector2& v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(const Vector2& v) { SetAnchors(anchorMin_, v); }

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  MarkRectDirty();
  anchorMin_ = min;
  anchorMax_ = max;
  Resolve();
}

void RectTransform::SetPivot(const Vector2& v) {
  if (v == pivot_) return;
  MarkRectDirty();
  pivot_ = v;
  Resolve();
}

void RectTransform::SetSizeDelta(const Vector2& v) {
  if (v == sizeDelta_) return;
  MarkRectDirty();
  sizeDelta_ = v;
  Resolve();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
Vector2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vector2(1, 1) - pivot_); }

void RectTransform::SetOffsetMin(const Vector2& v) {
  Vector2 offset = v - offsetMin();
  // Moves the lower-left corner and leaves the upper-right in place. With pivot 0.5, an offset of
  // 10 shrinks the size by 10 and shifts the position by 5, so offsetMax stays the same.
  Vector2 pos = anchoredPosition() + offset * (Vector2(1, 1) - pivot_);
  SetSizeDelta(sizeDelta_ - offset);
  SetAnchoredPosition(pos);
}

void RectTransform::SetOffsetMax(const Vector2& v) {
  Vector2 offset = v - offsetMax();
  Vector2 pos = anchoredPosition() + offset * pivot_;
  SetSizeDelta(sizeDelta_ + offset);
  SetAnchoredPosition(pos);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = axis == Axis::Horizontal ? 0 : 1;
  Vector2 sd = sizeDelta_;
  // Solves the size formula for the delta: 150 wanted in a parent of 200 with anchors 0 and 1
  // gives -50.
  sd[i] = size - ParentSize()[i] * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool end = edge == Edge::Top || edge == Edge::Right;
  float anchorValue = end ? 1.0f : 0.0f;
  Vector2 amin = anchorMin_, amax = anchorMax_;
  amin[axis] = anchorValue;
  amax[axis] = anchorValue;
  SetAnchors(amin, amax);
  Vector2 sd = sizeDelta_;
  sd[axis] = size;
  SetSizeDelta(sd);
  Vector2 pos = anchoredPosition();
  // Insets run inward, so they are negative from the top or right edge: inset 10, size 40 and
  // pivot 0.5 give -30 there and 30 from the other edges.
  pos[axis] = end ? -inset - size * (1 - pivot_[axis]) : inset + size * pivot_[axis];
  SetAnchoredPosition(pos);
}

// The offsets are measured from the parent's lower-left and upper-right corners. Offsets of 10 and
// -10 leave a margin of 10 all round: size delta -20 and, with pivot 0.5, position 0.
void RectTransform::Stretch(const Vector2& offMin, const Vector2& offMax) {
  SetAnchors({0, 0}, {1, 1});
  SetSizeDelta(offMax - offMin);
  SetAnchoredPosition(offMin + (offMax - offMin) * pivot_);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect& r = rect();
  // Order: bottom-left, top-left, top-right, bottom-right.
  return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
          Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  // Fetched before the matrix, because reading the rectangle may update the local position the
  // matrix is built from.
  auto c = GetLocalCorners();
  const Matrix4x4& m = localToWorldMatrix();
  for (auto& p : c) p = Vector3(m * Vector4(p, 1));
  return c;
}

Vector3 RectTransform::GetWorldCenter() const {
  Vector2 c = rect().center();
  return Vector3(localToWorldMatrix() * Vector4(c, 0, 1));
}

bool RectTransform::WorldRayToLocal(const Vector3& origin, const Vector3& direction, Vector2& local) const {
  Resolve();
  Matrix4x4 inv = worldToLocalMatrix();
  Vector3 o(inv * Vector4(origin, 1));
  // A w of 0 keeps translation out of the direction. In local space the rectangle lies in the
  // plane z = 0, so the hit is where the ray's z reaches zero.
  Vector3 d(inv * Vector4(direction, 0));
  if (std::fabs(d.z) < 1e-9f) {
    // A ray parallel to the plane counts only if it starts in it, and then its origin is the hit.
    if (std::fabs(o.z) > 1e-5f) return false;
    local = Vector2(o);
    return true;
  }
  float t = -o.z / d.z;
  // The plane is behind the ray's origin. A true result says only that the plane was hit; whether
  // the point is inside the rectangle is not tested here.
  if (t < 0) return false;
  local = Vector2(o + d * t);
  return true;
}

}  // namespace engine
