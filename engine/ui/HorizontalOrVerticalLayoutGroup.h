#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a row or a column, `spacing` apart. Along the row, children get
// sizes between their minimum and preferred as room allows, then share what is
// left by flexibility (forced to 1 by childForceExpand*). Across it they fill
// the inner size when controlled, else keep their size and follow the alignment.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool reverseArrangement = false;

  void SetLayout() override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  Sizes Total(int axis) const override;

 private:
  Sizes ChildSizes(RectTransform& child, int axis) const;
  bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
  bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
  void LayoutAlong(int axis);
  void LayoutAcross(int axis);
  bool vertical_;
};

}  // namespace engine
