#include "game/ui/framework/UISlicedProgress.h"

#include "engine/core/Mathf.h"

namespace game {

void UISlicedProgress::SetFill(float value) { fill_ = engine::Mathf::Clamp01(value); }

}  // namespace game
