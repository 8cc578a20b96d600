/*
 * Holds sizes set by hand, which LayoutUtility reads through ILayoutElement along with those of
 * the object's other components. A negative value is passed over there, so each size can be
 * overridden on its own.
 */
#pragma once
#include "engine/ui/LayoutElementInterface.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Overrides the sizes an object reports to its layout group (-1 = no override).
class LayoutElement : public UIBehaviour, public ILayoutElement {
 public:
  unsigned uiKind() const override { return kLayoutElement; }
  ILayoutElement* layoutElement() override { return this; }

  // Makes LayoutGroup::Children skip the object, so it neither takes up room nor gets placed.
  bool ignoreLayout = false;
  float minWidthValue = -1, minHeightValue = -1;
  float preferredWidthValue = -1, preferredHeightValue = -1;
  float flexibleWidthValue = -1, flexibleHeightValue = -1;
  // Beats the interface's default of 0. Between equal priorities the larger size wins.
  int priority = 1;

  float minWidth() const override { return minWidthValue; }
  float preferredWidth() const override { return preferredWidthValue; }
  float flexibleWidth() const override { return flexibleWidthValue; }
  float minHeight() const override { return minHeightValue; }
  float preferredHeight() const override { return preferredHeightValue; }
  float flexibleHeight() const override { return flexibleHeightValue; }
  int layoutPriority() const override { return priority; }
};

}  // namespace engine
