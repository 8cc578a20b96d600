#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace game {

// A progress bar that fills by resizing its (sliced) image across its parent, so the
// rounded ends keep their shape at any fill. The fill given is kept unclamped.
class UISlicedProgress : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> fillRect;
  engine::Ref<engine::RectTransform> parentRect;
  float fill = 0;

  void SetFill(float value);
  // From the fill last given (not from the bar's look) to `to`.
  engine::tween::TweenOf<float> TweenFill(float to, float duration);
  float GetFill() const { return fill; }
  void KillFill();

 private:
  void TakeRects();
};

}  // namespace game
