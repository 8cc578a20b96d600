/*
 * Advances a saved percentage by one visit and animates the bar and its text to the new value.
 * ShowUnlockProgress reads the progress, computes the target and hands both to AnimateProgress,
 * which starts the tweens and writes the save straight away. Target is the single rule behind both
 * the animation and the answer whether a skin is due.
 */
#include "game/ui/screens/UISkinUnlockProgress.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Format.h"
#include "engine/core/Mathf.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtils.h"
#include "game/core/SaveData.h"
#include "game/publishing/Kelvora.h"

namespace game {

// With step 15 and critical 80, 40 goes to 55, while 85 jumps to 100. The saturating add keeps a
// huge step from wrapping round before the clamp to 0..100.
int UISkinUnlockProgress::Target(int progress, int step, int critical) {
  const int advanced = std::clamp(engine::Mathf::SaturatingAdd(progress, step), 0, 100);
  return progress < critical ? advanced : 100;
}

bool UISkinUnlockProgress::IsDue(int progress, int step, int critical) {
  return Target(progress, step, critical) == 100;
}

bool UISkinUnlockProgress::ShowUnlockProgress(std::function<void()> done, float delay) {
  onDone = std::move(done);
  SaveData* save = GameManager::saveData();
  // Without a save nothing is animated, so `done` is stored but not run from here.
  if (!save) return false;
  const RemoteGameConfig& config = Kelvora::remoteConfig();
  // Read once and reused for IsDue below: AnimateProgress overwrites the saved value, and reading
  // it again would judge the next visit.
  const int progress = save->unlocks.GetSkinUnlockProgress();
  if (slicedProgress) slicedProgress->SetFill(GameUtils::Ratio01(progress, 100));
  const int target = Target(progress, config.skins_progress_value, config.skins_critical_amount);
  AnimateProgress(progress, target, delay);
  return IsDue(progress, config.skins_progress_value, config.skins_critical_amount);
}

void UISkinUnlockProgress::ShowSavedProgress() {
  SaveData* save = GameManager::saveData();
  if (!save) return;
  const int progress = save->unlocks.GetSkinUnlockProgress();
  if (slicedProgress) slicedProgress->SetFill(GameUtils::Ratio01(progress, 100));
  SetPercentText(static_cast<float>(progress));
}

void UISkinUnlockProgress::AnimateProgress(int from, int to, float delay) {
  SetPercentText(static_cast<float>(from));
  if (slicedProgress) slicedProgress->TweenFill(GameUtils::Ratio01(to, 100), kDuration).SetDelay(delay + kDuration);
  // On the heap because the getter and setter run after this method has returned; both share the
  // one running value.
  auto shown = std::make_shared<float>(static_cast<float>(from));
  engine::Ref<UISkinUnlockProgress> self = this;
  engine::tween::To<float>(
      this, [shown] { return *shown; },
      [shown, self](const float& v) {
        *shown = v;
        if (self) self->SetPercentText(v);
      },
      static_cast<float>(to), kDuration)
      .SetDelay(delay + kDuration)
      .OnComplete([self] {
        if (self && self->onDone) self->onDone();
      });
  // Saved before the animation plays, so leaving the game meanwhile keeps the advance.
  if (SaveData* save = GameManager::saveData()) save->unlocks.skin_unlock_progress = to == 100 ? 0 : to;
}

void UISkinUnlockProgress::SetPercentText(float value) {
  // Rounded up, so 40.2 in mid-animation reads 41%; the whole-number ends are shown as they are.
  if (percentage) percentage->text = engine::Format("{0}%", static_cast<int>(std::ceil(value)));
}

}  // namespace game
