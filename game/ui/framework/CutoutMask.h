#pragma once
#include "engine/ui/Image.h"

namespace game {

// An image that shows only where no stencil mask is drawn (a hole cut by a mask).
class CutoutMask : public engine::Image {
 public:
  CutoutMask();
};

}  // namespace game
