/*
 * Boots the game through the harness and checks the way from the loading scene to play, then what
 * level events, a pause and a scene reload do to the save data. Tests that need the gameplay scene
 * call HandOverFrame, which steps until a second scene has been loaded, and those that need play
 * go on with StepUntilPlaying. Stages, events, save data and scene references are reached through
 * statics, so each is read only once the boot has got far enough to fill it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "game/core/Controls.h"
#include "game/core/GameEvents.h"
#include "game/core/GameManager.h"
#include "game/core/Gameplay.h"
#include "game/core/LoadingController.h"
#include "game/core/SceneRefs.h"
#include "game/ui/framework/Fader.h"
#include "support/GameHarness.h"

using namespace game;
using testing_support::GameHarness;

namespace {

// The frame at which the game scene replaced the loading scene.
int HandOverFrame(GameHarness& h) {
  // The cap on steps ends the wait if the second scene never loads; the result is then -1 and
  // sceneLoadFrames[1] is not read.
  h.StepUntil([&] { return h.scenesLoaded.size() >= 2; }, 2000);
  EXPECT_GE(h.scenesLoaded.size(), 2u);
  return h.scenesLoaded.size() >= 2 ? h.sceneLoadFrames[1] : -1;
}

TEST(StartupTest, HandOverWaitsForTheMinimumTimeWhenTheSdkIsReady) {
  GameHarness h(true);
  int frame = HandOverFrame(h);
  EXPECT_EQ(h.scenesLoaded[0], "Loading");
  EXPECT_EQ(h.scenesLoaded[1], "Gameplay");
  // The loading scene updates from frame 2 on; its float clock passes 2 s on the 121st update.
  EXPECT_EQ(frame, 122);
}

TEST(StartupTest, HandOverComesAfterTheSdkWaitWhenItNeverStarts) {
  GameHarness h(false);
  int frame = HandOverFrame(h);
  // More than 5 s of frames without the SDK: the 300th update's float clock is just past 5 s.
  EXPECT_EQ(frame, 301);
}

TEST(StartupTest, BarStartsAtAThirdAndNeverReadsNaN) {
  // The expected values fit 0.34 + 0.33 * progress + 0.33 * elapsed / minimum, with the time share
  // held at 1: five seconds of a two second minimum still give 1.0.
  EXPECT_FLOAT_EQ(LoadingController::BarFill(0, 0, 2), 0.34f);
  EXPECT_FLOAT_EQ(LoadingController::BarFill(1, 2, 2), 1.0f);
  EXPECT_FLOAT_EQ(LoadingController::BarFill(1, 5, 2), 1.0f);
  // A minimum of zero would make the time share 0 / 0. It counts as complete instead, so half the
  // progress gives 0.34 + 0.165 + 0.33 = 0.835.
  float zeroMin = LoadingController::BarFill(0.5f, 0, 0);
  EXPECT_FALSE(std::isnan(zeroMin));
  EXPECT_FLOAT_EQ(zeroMin, 0.34f + 0.165f + 0.33f);
}

TEST(StartupTest, StagesAdvanceOneFramePerStageAndInputComesLast) {
  GameHarness h(true);
  HandOverFrame(h);
  std::vector<std::pair<GameplayStage, int>> stages;
  // Subscribed only after the hand-over, and still in time for Loading, which is expected as the
  // first entry.
  Gameplay::stageChanged() += [&](GameplayStage s) { stages.emplace_back(s, engine::Time::frameCount()); };
  ASSERT_GE(h.StepUntilPlaying(), 0);
  ASSERT_EQ(stages.size(), 4u);
  std::vector<GameplayStage> order;
  for (auto& [st, frame] : stages) order.push_back(st);
  EXPECT_EQ(order, (std::vector<GameplayStage>{GameplayStage::Loading, GameplayStage::Setup, GameplayStage::Ready,
                                                GameplayStage::Playing}));
  // With four stages this checks i = 1 and 2, so Setup and Ready each follow one frame after the
  // stage before. The gap between Ready and Playing is left open.
  for (size_t i = 1; i + 1 < stages.size(); ++i) EXPECT_EQ(stages[i].second, stages[i - 1].second + 1);
  EXPECT_TRUE(SceneRefs::controls()->Enabled());
  ASSERT_NE(GameManager::saveData(), nullptr);
  EXPECT_EQ(GameManager::saveData()->version, GameManager::ApplicationVersion());
}

TEST(StartupTest, FaderCoversAtOnceAndClearsAfterHalfASecond) {
  GameHarness h(true);
  HandOverFrame(h);
  h.StepUntil([] { return SceneRefs::controls() != nullptr; });
  // The lookup can come back null while the scene is being built, so the stage is read only behind
  // that check.
  h.StepUntil([] {
    auto* g = engine::FindObjectOfType<Gameplay>();
    return g && g->stage >= GameplayStage::Ready;
  });
  ASSERT_NE(Fader::Instance(), nullptr);
  EXPECT_FLOAT_EQ(Fader::Instance()->alpha(), 1.0f);
  // At 60 frames a second, 30 steps make half a second; one more lets the fade reach its end.
  h.Step(31);
  EXPECT_FLOAT_EQ(Fader::Instance()->alpha(), 0.0f);
}

TEST(StartupTest, LevelEventsChangeTheCounters) {
  GameHarness h(true);
  HandOverFrame(h);
  ASSERT_GE(h.StepUntilPlaying(), 0);
  SaveData* s = GameManager::saveData();
  // A failure moves the level number on too, here to 2, and the completion below takes it to 3.
  GameEvents::levelFailed().Invoke();
  EXPECT_EQ(s->level, 2);
  EXPECT_EQ(s->cooldowns.shop_cooldown, 4) << "the first tick arms the wait of 5 and counts one off";
  // Without a coin on the list, the last check would pass even if completing a level cleared
  // nothing.
  s->AddPickedUpCoin(3);
  GameEvents::levelCompleted().Invoke();
  EXPECT_EQ(s->world, 2);
  EXPECT_EQ(s->level, 3);
  EXPECT_TRUE(s->PickedUpCoins.empty());
}

TEST(StartupTest, PauseSavesAndAReloadKeepsTheStateInMemory) {
  GameHarness h(true);
  HandOverFrame(h);
  ASSERT_GE(h.StepUntilPlaying(), 0);
  // Changed in memory alone; the pause is what writes it to the stored text searched below.
  GameManager::saveData()->coins = 77;
  h.runtime().SetApplicationPaused(true);
  EXPECT_NE(engine::Preferences::GetString("save_game").find("\"coins\":77"), std::string::npos);
  h.runtime().SetApplicationPaused(false);
  GameManager::RestartScene();
  h.Step();
  EXPECT_EQ(h.scenesLoaded.back(), "Gameplay");
  ASSERT_GE(h.StepUntilPlaying(), 0);
  EXPECT_EQ(GameManager::saveData()->coins, 77);
  // A second fader left over from before the reload would make this 2.
  EXPECT_EQ(engine::FindObjectsOfType<Fader>().size(), 1u);
}

}  // namespace
