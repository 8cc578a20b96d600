#pragma once
// The game booted to a level, with its HUD and screens at hand.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "support/ScriptedAdMediation.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/screens/UIGameplay.h"
#include "support/GameHarness.h"

namespace hud_test {

class HudTest : public ::testing::Test {
 protected:
  // `scriptedAds`: the ad SDK answers as scripted instead of the desktop stand-in:
  // a rewarded ad is watched to the end when `rewardGranted`, else closed early.
  void Boot(bool scriptedAds = false, bool rewardGranted = true) {
    if (scriptedAds) ScriptAds(rewardGranted);
    ASSERT_GE(h.StepUntilPlaying(), 0);
  }
  void ScriptAds(bool rewardGranted) {
    using engine::AdCallback;
    using engine::AdOperation;
    using engine::AdStep;
    ads = std::make_unique<engine::ScriptedAdMediation>();
    ads->On(AdOperation::InitializeSdk, {AdStep(1, AdCallback::SdkInitialized)});
    ads->On(AdOperation::LoadRewardedAd, {AdStep(1, AdCallback::RewardedLoaded)});
    ads->On(AdOperation::LoadInterstitial, {AdStep(1, AdCallback::InterstitialLoaded)});
    ads->On(AdOperation::ShowRewardedAd, RewardedShow(rewardGranted));
    h.context().SetService<engine::AdMediation>(ads.get());
  }
  // One rewarded ad's answers: watched to the end, or closed early.
  static std::vector<engine::ScriptedAdStep> RewardedShow(bool watched) {
    using engine::AdCallback;
    using engine::AdStep;
    if (watched)
      return {AdStep(1, AdCallback::RewardedDisplayed), AdStep(2, AdCallback::RewardedReceivedReward),
              AdStep(3, AdCallback::RewardedHidden)};
    return {AdStep(1, AdCallback::RewardedDisplayed), AdStep(2, AdCallback::RewardedHidden)};
  }
  // Reloads the game scene with the saved state as it stands.
  void Reload() {
    game::GameManager::RestartScene();
    h.Step();
    ASSERT_GE(h.StepUntilPlaying(), 0);
  }
  void Seconds(double s) { h.Step(static_cast<int>(s * 60 + 0.5)); }

  game::SaveData& save() { return *game::GameManager::saveData(); }
  game::UIController* ui() { return game::SceneRefs::uiController().get(); }
  game::UIGameplay* hud() { return ui()->uiGameplay.get(); }
  static bool Active(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }

  testing_support::GameHarness h;
  std::unique_ptr<engine::ScriptedAdMediation> ads;
};

}  // namespace hud_test
