/*
 * Plays one throw per table row in a game of its own, with a scripted ad service standing in for
 * the real one, and counts the interstitial calls that service recorded. No shot is needed: the
 * crane is told to let go and the box is parked just past the start, so the game's own
 * end-of-throw handling runs from there.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/physics/CraneLauncher.h"
#include "game/publishing/Kelvora.h"
#include "game/publishing/KelvoraAds.h"
#include "support/GameHarness.h"
#include "support/ScriptedAdMediation.h"

using namespace game;

namespace {

int NextLevelInterstitials(const engine::ScriptedAdMediation& ads) {
  int n = 0;
  for (const auto& call : ads.calls())
    if (call.method == "ShowInterstitial" && call.placement == "ad_interstitial_next_level") ++n;
  return n;
}

// A throw that ends short of the finish reloads the level and then offers the
// next-level interstitial, once the counted throws have passed the remote gate.
TEST(ThrowEndAds, AShortThrowShowsTheNextLevelInterstitialFromTheGatedLevelOn) {
  // The rows expect an ad exactly when the level before the throw has reached the gate: 3 against
  // 3 shows one, while 2 against 3 shows none although the save then holds level 3.
  struct Case {
    int level;       // before the throw
    int minLevel;    // remote interstitial_min_level
    bool shown;
  } cases[] = {{2, 3, false}, {3, 3, true}, {6, 3, true}, {6, 6, true}, {5, 6, false}};
  for (const Case& c : cases) {
    const std::string name = "level " + std::to_string(c.level) + " gate " + std::to_string(c.minLevel);
    testing_support::GameHarness h;
    engine::ScriptedAdMediation ads;
    ads.On(engine::AdOperation::InitializeSdk, {engine::AdStep(1, engine::AdCallback::SdkInitialized)});
    ads.On(engine::AdOperation::LoadInterstitial, {engine::AdStep(1, engine::AdCallback::InterstitialLoaded)});
    ads.On(engine::AdOperation::LoadRewardedAd, {engine::AdStep(1, engine::AdCallback::RewardedLoaded)});
    h.context().SetService<engine::AdMediation>(&ads);
    ASSERT_GE(h.StepUntilPlaying(), 0) << name;
    h.Step(10);  // the interstitial has loaded
    KelvoraAds::State& pacing = KelvoraAds::state();
    // Zero waits keep elapsed time from holding the ad back, which would mask what the level gate
    // decides.
    pacing.interstitialStartDelay = pacing.interstitialInterval = pacing.interstitialAfterRewarded = 0;
    Kelvora::remoteConfig().interstitial_min_level = c.minLevel;
    SaveData* save = GameManager::saveData();
    save->level = c.level;
    save->worldDistanceHighscore = 1000;  // no new best: no reward screen

    LevelController* level = SceneRefs::levelController().get();
    auto* crane = dynamic_cast<CraneLauncher*>(level->BoxController());
    ASSERT_NE(crane, nullptr) << name;
    crane->Detach();
    engine::Rigidbody* body = crane->GetBoxRigidbody();
    // Kinematic, so that gravity and collisions leave the box where the next line puts it.
    body->SetIsKinematic(true);
    body->SetPosition({level->initialStartOffset + 3, 0.6f, 0});  // too short for build mode
    // Turns empty once the old level is destroyed, which tells the reloaded level from the one
    // just played.
    engine::Ref<LevelController> first = level;
    ASSERT_TRUE(h.StepUntil([&] { return !first && SceneRefs::levelController(); }, 900)) << name << ": reloaded";
    h.Step(5);
    EXPECT_EQ(GameManager::saveData()->level, c.level + 1) << name;
    EXPECT_EQ(NextLevelInterstitials(ads), c.shown ? 1 : 0) << name;
  }
}

}  // namespace
