#pragma once
#include <array>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

// A transform that places a rectangle inside its parent's rectangle: anchors
// (fractions of the parent), a pivot (fraction of its own rectangle), an
// anchored position (pivot relative to the anchor reference point) and a size
// delta (size beyond the anchors' span). The local position follows from these;
// moving the transform directly (tweens of the position, world placement)
// updates the anchored position in turn. Rectangles resolve lazily: a change of
// size marks the subtree and each node recomputes when next read.
class RectTransform : public Transform {
 public:
  RectTransform() = default;

  const Vector2& anchorMin() const { return anchorMin_; }
  const Vector2& anchorMax() const { return anchorMax_; }
  const Vector2& pivot() const { return pivot_; }
  Vector2 anchoredPosition() const;
  Vector3 anchoredPosition3D() const;
  const Vector2& sizeDelta() const { return sizeDelta_; }

  void SetAnchorMin(const Vector2& v);
  void SetAnchorMax(const Vector2& v);
  void SetAnchors(const Vector2& min, const Vector2& max);
  void SetPivot(const Vector2& v);
  void SetAnchoredPosition(const Vector2& v);
  void SetAnchoredPosition3D(const Vector3& v);
  void SetSizeDelta(const Vector2& v);

  // The rectangle in local space: the pivot is the origin.
  const Rect& rect() const;
  // Edges relative to the anchors: offsetMin is the lower-left, offsetMax the upper-right.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(const Vector2& v);
  void SetOffsetMax(const Vector2& v);

  enum class Axis { Horizontal, Vertical };
  enum class Edge { Left, Right, Top, Bottom };
  // Sets the size along one axis keeping the anchors (the rect's size becomes `size`).
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one edge of the parent, `inset` from it, with `size` along that axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  // Anchors, pivot and offsets in one call (layout and builders).
  void Stretch(const Vector2& offsetMin = {0, 0}, const Vector2& offsetMax = {0, 0});

  // Corners in order bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;
  Vector3 GetWorldCenter() const;
  // A local point of the rectangle's plane, or false when the ray misses it.
  bool WorldRayToLocal(const Vector3& origin, const Vector3& direction, Vector2& local) const;

  // Bumped whenever this rectangle's size or anchors change (graphics rebuild on it).
  uint64_t rectVersion() const {
    Resolve();
    return rectVersion_;
  }
  // Bringing every dirty rectangle of a subtree up to date (the per-frame layout pass).
  void ResolveTree();

 protected:
  void OnParentChanged() override;

 private:
  RectTransform* parentRect() const;
  Vector2 ParentSize() const;
  Vector2 AnchorReference() const;
  void SyncFromTransform() const;
  void Resolve() const;
  void WriteLocalPosition() const;
  void MarkRectDirty();
  void MarkSubtreeDirty();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  mutable Vector2 anchoredPosition_{0, 0};
  RectTransform* parentRect_ = nullptr;

  mutable Rect rect_{-50, -50, 100, 100};
  mutable bool rectDirty_ = true;
  mutable uint64_t rectVersion_ = 1;
  // The anchor reference and local position last written: a different local
  // position means something else moved the transform.
  mutable Vector2 writtenReference_{0, 0};
  mutable Vector3 writtenLocal_{0, 0, 0};
};

}  // namespace engine
