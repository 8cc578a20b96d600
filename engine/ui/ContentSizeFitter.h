#pragma once
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Resizes its own rectangle to the minimum or preferred size its layout
// components report (a layout group's content, a text that grows).
class ContentSizeFitter : public UIBehaviour {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  unsigned uiKind() const override { return kSizeFitter; }

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayout();
};

}  // namespace engine
