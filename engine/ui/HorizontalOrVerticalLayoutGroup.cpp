/*
 * Works out how much room a row or column needs and then places its children in the room it got.
 * Total adds up or takes the largest of the per-child figures from ChildSizes, and the base class
 * reports the result to the parent's layout. SetLayout sends one axis to LayoutAlong and the other
 * to LayoutAcross, depending on vertical_. Both ask ChildSizes again instead of keeping sizes
 * between passes.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// On an axis the group does not control, minimum and preferred are both the child's own sizeDelta,
// so interpolating between them changes nothing.
LayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis) const {
  Sizes s;
  if (Controls(axis)) {
    s.min = LayoutUtility::GetMinSize(child, axis);
    s.preferred = LayoutUtility::GetPreferredSize(child, axis);
    s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
  } else {
    s.min = s.preferred = child.sizeDelta()[axis];
  }
  if (Expands(axis)) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

LayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::Total(int axis) const {
  // True when the axis is the one the children are lined up on: 1 for a column, 0 for a row.
  const bool along = (axis == 1) == vertical_;
  auto& children = Children();
  Sizes t;
  for (RectTransform* c : children) {
    Sizes s = ChildSizes(*c, axis);
    if (along) {
      t.min += s.min;
      t.preferred += s.preferred;
      t.flexible += s.flexible;
    } else {
      t.min = std::max(t.min, s.min);
      t.preferred = std::max(t.preferred, s.preferred);
      t.flexible = std::max(t.flexible, s.flexible);
    }
  }
  // Three children 10 apart add 20. The empty check matters because size() - 1 is unsigned and
  // would wrap at zero.
  if (along && !children.empty()) {
    float gaps = spacing * static_cast<float>(children.size() - 1);
    t.min += gaps;
    t.preferred += gaps;
  }
  t.min += Padding(axis);
  t.preferred = std::max(t.preferred + Padding(axis), t.min);
  return t;
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
  // Widths first: heights of wrapped texts depend on them.
  for (int axis = 0; axis < 2; ++axis) {
    if ((axis == 1) == vertical_) {
      LayoutAlong(axis);
    } else {
      LayoutAcross(axis);
    }
  }
}

void HorizontalOrVerticalLayoutGroup::LayoutAcross(int axis) {
  float inner = Size(axis) - Padding(axis);
  for (RectTransform* c : Children()) {
    Sizes s = ChildSizes(*c, axis);
    // With inner 80, minimum 20 and preferred 50, a child takes 50 when its flexibility is 0 and
    // 80 when it is 1. The upper bound is raised to s.min because std::clamp needs its bounds in
    // order.
    float required = std::clamp(inner, s.min, s.flexible > 0 ? std::max(Size(axis), s.min) : std::max(s.preferred, s.min));
    float start = StartOffset(axis, required);
    if (Controls(axis)) {
      SetChildAlongAxis(*c, axis, start, required);
    } else {
      float offsetInCell = (required - c->sizeDelta()[axis]) * Alignment(axis);
      SetChildAlongAxis(*c, axis, start + offsetInCell);
    }
  }
}

void HorizontalOrVerticalLayoutGroup::LayoutAlong(int axis) {
  const float size = Size(axis);
  Sizes total = Total(axis);
  auto& children = Children();
  float pos = axis == 0 ? padding.left : padding.top;
  float lerp = 0, flexMultiplier = 0;
  // Without flexibility the spare room goes to alignment. Padding is taken off here because
  // StartOffset adds it again.
  if (total.flexible == 0) pos = StartOffset(axis, total.preferred - Padding(axis));
  // Two children of minimum 50 and preferred 100 in a size of 150, without padding or spacing,
  // give lerp 0.5 and 75 each. Equal totals would divide by zero.
  if (total.min != total.preferred) lerp = Mathf::Clamp01((size - total.min) / (total.preferred - total.min));
  if (size > total.preferred && total.flexible > 0) flexMultiplier = (size - total.preferred) / total.flexible;
  const size_t n = children.size();
  for (size_t k = 0; k < n; ++k) {
    RectTransform* c = children[reverseArrangement ? n - 1 - k : k];
    Sizes s = ChildSizes(*c, axis);
    float childSize = Mathf::LerpUnclamped(s.min, s.preferred, lerp) + s.flexible * flexMultiplier;
    if (Controls(axis)) {
      SetChildAlongAxis(*c, axis, pos, childSize);
    } else {
      // Forced expansion can make the cell larger than an uncontrolled child, which is then
      // aligned within it.
      float offsetInCell = (childSize - c->sizeDelta()[axis]) * Alignment(axis);
      SetChildAlongAxis(*c, axis, pos + offsetInCell);
    }
    pos += childSize + spacing;
  }
}

}  // namespace engine
