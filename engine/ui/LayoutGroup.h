#pragma once
#include <vector>

#include "engine/ui/LayoutElementInterface.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectTransform;

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

// Base of the layout groups: it places its active children (those not
// ignoring layout) inside its rectangle less `padding`, and reports the size
// they need to its own parent's layout. The UI system lays out every group
// once per frame, parents before children.
class LayoutGroup : public UIBehaviour, public ILayoutElement {
 public:
  unsigned uiKind() const override { return kLayoutGroup; }
  ILayoutElement* layoutElement() override { return this; }

  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Places the children along both axes.
  virtual void SetLayout() = 0;

  float minWidth() const override { return Total(0).min; }
  float preferredWidth() const override { return Total(0).preferred; }
  float flexibleWidth() const override { return Total(0).flexible; }
  float minHeight() const override { return Total(1).min; }
  float preferredHeight() const override { return Total(1).preferred; }
  float flexibleHeight() const override { return Total(1).flexible; }

 protected:
  struct Sizes {
    float min = 0, preferred = 0, flexible = 0;
  };
  virtual Sizes Total(int axis) const = 0;

  std::vector<RectTransform*>& Children() const;
  float Alignment(int axis) const;
  // Offset from the start edge for content of `required` size (padding excluded).
  float StartOffset(int axis, float required) const;
  // Anchors the child to the top-left corner and places it at `pos` from there.
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
  float Size(int axis) const;
  float Padding(int axis) const { return axis == 0 ? padding.horizontal() : padding.vertical(); }

 private:
  mutable std::vector<RectTransform*> children_;
};

}  // namespace engine
