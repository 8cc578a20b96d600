#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/UISlicedProgress.h"

namespace game {

// The bar on the build-mode shop that fills toward a free box skin: every visit
// advances the saved percentage by the remote step; a full bar makes a skin due.
class UISkinUnlockProgress : public engine::Behaviour {
 public:
  static constexpr float kDuration = 0.5f;

  engine::Ref<UISlicedProgress> slicedProgress;
  engine::Ref<engine::Text> percentage;
  std::function<void()> onDone;

  // Starts the bar's animation after `delay` (and half a second more) and answers
  // whether a skin is due; `done` runs once the animation has finished. The new
  // value is saved at once.
  bool ShowUnlockProgress(std::function<void()> done, float delay);

  // The bar and its text at the saved progress, without moving.
  void ShowSavedProgress();
  void AnimateProgress(int from, int to, float delay);
  void SetPercentText(float value);

  // The target of one visit from `progress`, and whether that visit makes a skin due.
  static int Target(int progress, int step, int critical);
  static bool IsDue(int progress, int step, int critical);
};

}  // namespace game
