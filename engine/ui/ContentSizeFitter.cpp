/*
 * Measures a rectangle through LayoutUtility and writes the result back, one axis at a time.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Does nothing without a rectangle. The width is written before the height is measured, so both
// axes must stay in one loop, in this order.
void ContentSizeFitter::SetLayout() {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  // Width first: a wrapped text's preferred height depends on it.
  const FitMode modes[2] = {horizontalFit, verticalFit};
  for (int axis = 0; axis < 2; ++axis) {
    // An unconstrained axis is neither measured nor resized.
    if (modes[axis] == FitMode::Unconstrained) continue;
    float size = modes[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                                 : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
  }
}

}  // namespace engine
