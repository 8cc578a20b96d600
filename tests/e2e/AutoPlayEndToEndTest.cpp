#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/content/bot/AutoPlay.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/physics/BoxController.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIPanel.h"
#include "support/GameHarness.h"
#include "support/Panels.h"

using namespace game;

namespace {

using testing_support::PanelOpen;

bool HasLine(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& l : lines)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

// What the screens left behind as the bot went through them: each seen open and
// closed again, and what their buttons pay.
struct ScreenLog {
  bool rewardShown = false, rewardPaid = false;
  bool completedShown = false, convertedBeforeNext = false;
  bool shopShown = false, built = false;
  int coins = 0, hammersLeft = 0;
  size_t spawns = 0;

  void Watch() {
    SaveData* save = GameManager::saveData();
    if (!save) return;
    if (PanelOpen(PanelType::Highscore)) {
      rewardShown = true;
      rewardPaid = rewardPaid || save->coins > coins;
    }
    if (PanelOpen(PanelType::WorldCompleted)) {
      // Hammers left over become coins and the balance starts again at 5; with none
      // left there is nothing to convert and the balance stays 0.
      if (!completedShown) hammersLeft = save->hammers;
      completedShown = true;
      convertedBeforeNext = save->hammers == (hammersLeft > 0 ? 5 : 0);
    }
    if (PanelOpen(PanelType::SpawnShop)) shopShown = true;
    built = built || save->spawns.worldSpawns.size() > spawns;
    spawns = save->spawns.worldSpawns.size();
    coins = save->coins;
  }
};

class AutoPlayFromAFreshSave : public ::testing::TestWithParam<int> {};

}  // namespace

// A fresh game played only through the touch screen: world 1 is finished and world 2
// starts within 40 throws, with the level reward claimed, the hammers converted
// before NEXT, and build mode passed through its buttons on the way.
TEST_P(AutoPlayFromAFreshSave, FinishesWorldOneThroughTheScreensButtons) {
  testing_support::GameHarness h(true, GetParam());
  ASSERT_GE(h.StepUntilPlaying(), 0);
  std::vector<std::string> lines;
  AutoPlay bot(40, [&](const std::string& line) { lines.push_back(line); });
  ScreenLog log;
  ASSERT_TRUE(h.StepUntil([&] {
    bot.Tick();
    log.Watch();
    return HasLine(lines, " world 2 ") || bot.done();
  }, 40 * 3000));
  EXPECT_TRUE(HasLine(lines, " world 2 ")) << lines.back();
  EXPECT_TRUE(HasLine(lines, "world 1 level") && HasLine(lines, "result finished")) << lines.back();
  EXPECT_FALSE(HasLine(lines, "result stuck"));
  EXPECT_TRUE(log.rewardShown && log.rewardPaid);
  EXPECT_TRUE(log.completedShown && log.convertedBeforeNext);
  EXPECT_TRUE(log.shopShown);
  EXPECT_EQ(GameManager::saveData()->world, 2);
  EXPECT_FALSE(PanelOpen(PanelType::Highscore) || PanelOpen(PanelType::WorldCompleted));
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoPlayFromAFreshSave, ::testing::Values(1, 4, 7),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

// A throw whose box comes to rest on the last tile: the slot machine spins, its prize
// screen is claimed, the reward and world-completed screens pass, and world 2 starts,
// all through the bot's taps.
TEST(AutoPlayEndToEnd, TheLastTileReachesTheSlotMachineAndItsPrizeThroughPlay) {
  testing_support::GameHarness h;
  ASSERT_GE(h.StepUntilPlaying(), 0);
  std::vector<std::string> lines;
  AutoPlay bot(2, [&](const std::string& line) { lines.push_back(line); });
  engine::Ref<BoxController> launcher = SceneRefs::levelController()->BoxController();
  ASSERT_TRUE(h.StepUntil([&] {
    bot.Tick();
    return launcher && launcher->detached;
  }, 3000));
  // The throw lands on the last tile, short of the machine.
  LevelController* level = SceneRefs::levelController().get();
  engine::Rigidbody* body = launcher->GetBoxRigidbody();
  body->SetPosition({level->GetFinishBounds().max().x - 8, 1.0f, 0});
  body->SetVelocity({0, 0, 0});
  engine::Ref<LevelController> first = level;

  bool prizeShown = false, rewardShown = false, completedShown = false;
  ASSERT_TRUE(h.StepUntil([&] {
    bot.Tick();
    prizeShown = prizeShown || PanelOpen(PanelType::SlotMachineUnlock);
    rewardShown = rewardShown || PanelOpen(PanelType::Highscore);
    completedShown = completedShown || PanelOpen(PanelType::WorldCompleted);
    return !first && SceneRefs::levelController() && !lines.empty();
  }, 6000));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("result slot"), std::string::npos) << lines[0];
  EXPECT_TRUE(prizeShown);
  EXPECT_TRUE(rewardShown);
  EXPECT_TRUE(completedShown);
  EXPECT_EQ(GameManager::saveData()->world, 2);
}

// A throw that never ends is reported stuck and left through the pause screen's
// RESTART; the bot then plays the level again.
TEST(AutoPlayEndToEnd, AThrowThatNeverEndsIsReportedStuckAndRestartedThroughPause) {
  testing_support::GameHarness h;
  ASSERT_GE(h.StepUntilPlaying(), 0);
  std::vector<std::string> lines;
  AutoPlay::Options options;
  options.stuckSeconds = 20;
  AutoPlay bot(2, [&](const std::string& line) { lines.push_back(line); }, options);
  engine::Ref<BoxController> launcher = SceneRefs::levelController()->BoxController();
  engine::Ref<LevelController> first = SceneRefs::levelController().get();
  const int levelNumber = GameManager::saveData()->level;
  bool paused = false;
  double thrownAt = -1;
  ASSERT_TRUE(h.StepUntil([&] {
    bot.Tick();
    // Once thrown, the box is kept creeping along the track: it never comes to rest.
    if (launcher && launcher->detached && lines.empty()) {
      if (thrownAt < 0) thrownAt = engine::Time::timeAsDouble();
      engine::Rigidbody* body = launcher->GetBoxRigidbody();
      body->SetIsKinematic(true);
      const double x = launcher->transform()->position().x + 10 + (engine::Time::timeAsDouble() - thrownAt);
      body->SetPosition({static_cast<float>(x), 1.5f, 0});
    }
    paused = paused || PanelOpen(PanelType::Pause);
    return !first && SceneRefs::levelController() && !lines.empty();
  }, 90 * 60)) << (lines.empty() ? "no line" : lines.back());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("result stuck"), std::string::npos) << lines[0];
  EXPECT_TRUE(paused);
  EXPECT_EQ(bot.stuckThrows(), 1);
  EXPECT_EQ(GameManager::saveData()->level, levelNumber) << "a restart is not a throw";
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  ASSERT_TRUE(h.StepUntil([&] {
    bot.Tick();
    return bot.done();
  }, 6000));
  EXPECT_EQ(lines[1].find("result stuck"), std::string::npos) << lines[1];
}
