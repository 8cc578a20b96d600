/*
 * Gives the layout groups their shared arithmetic: which children take part, where aligned content
 * starts, and how a position from the top-left becomes anchors, size and anchored position.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Each call refills the same member vector, so a loop over the result must not call this again on
// the same group.
std::vector<RectTransform*>& LayoutGroup::Children() const {
  children_.clear();
  for (Transform* t : transform()->children()) {
    auto* rt = dynamic_cast<RectTransform*>(t);
    if (!rt || !rt->gameObject()->activeInHierarchy() || LayoutUtility::IgnoresLayout(*rt)) continue;
    children_.push_back(rt);
  }
  return children_;
}

float LayoutGroup::Size(int axis) const {
  RectTransform* rt = rectTransform();
  return rt ? rt->rect().size()[axis] : 0;
}

float LayoutGroup::Alignment(int axis) const {
  // Reads the alignment as a cell in rows of three: value 5 is column 2, row 1, which gives 1.0
  // across and 0.5 down.
  int a = static_cast<int>(childAlignment);
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float required) const {
  // Negative when the content is too large; centred content then spills over both ends equally.
  float surplus = Size(axis) - (required + Padding(axis));
  float start = axis == 0 ? padding.left : padding.top;
  return start + surplus * Alignment(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  Vector2 amin = child.anchorMin(), amax = child.anchorMax();
  amin[axis] = amax[axis] = axis == 0 ? 0.0f : 1.0f;
  child.SetAnchors(amin, amax);
  Vector2 sd = child.sizeDelta();
  sd[axis] = size;
  child.SetSizeDelta(sd);
  Vector2 p = child.anchoredPosition();
  // The y axis points up from the top anchor, so moving down is negative: pos 10, size 20 and
  // pivot 0.5 give -20.
  p[axis] = axis == 0 ? pos + size * child.pivot().x : -pos - size * (1 - child.pivot().y);
  child.SetAnchoredPosition(p);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
  SetChildAlongAxis(child, axis, pos, child.sizeDelta()[axis]);
}

}  // namespace engine
