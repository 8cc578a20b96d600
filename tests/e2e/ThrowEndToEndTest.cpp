#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/content/bot/AutoPlay.h"
#include "game/core/GameEvents.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/Player.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/physics/CraneLauncher.h"
#include "game/physics/Gun.h"
#include "support/GameHarness.h"

using namespace game;

// From a fresh save a finger held on the level: the crane lets the box go within the
// time the gun's damage implies; the bot plays on, and a throw short of the finish
// ends with the scene reloaded at level 2.
TEST(ThrowEndToEnd, HoldingReleasesTheBoxAndAShortThrowReloadsAtLevelTwo) {
  testing_support::GameHarness h;
  ASSERT_GE(h.StepUntilPlaying(), 0);
  LevelController* level = SceneRefs::levelController().get();
  auto* crane = dynamic_cast<CraneLauncher*>(level->BoxController());
  ASSERT_NE(crane, nullptr);
  Gun* gun = SceneRefs::player()->GetCurrentGun();
  ASSERT_NE(gun, nullptr);
  const GunData data = gun->data;
  ASSERT_GT(data.damage, 0);
  std::vector<std::string> lines;
  AutoPlay bot(10, [&](const std::string& line) { lines.push_back(line); });
  engine::Ref<LevelController> firstLevel = level;

  // Every shot can miss only by its spread; allow twice the shots the hit points need.
  const int shots = static_cast<int>(std::ceil(static_cast<float>(crane->health) / data.damage));
  const float budget = data.aimTime + 2.0f * shots * (data.fireRate + 0.02f * data.projectileCount) + 1.0f;
  const double start = engine::Time::timeAsDouble();
  engine::Ref<CraneLauncher> held = crane;
  engine::Input::InjectFingerDown(0, {270, 480});
  ASSERT_TRUE(h.StepUntil([&] { return !held || held->detached; }, 6000));
  EXPECT_LE(engine::Time::timeAsDouble() - start, budget);
  engine::Input::InjectFingerUp(0);

  // Play on until a throw ends short; the reload brings a fresh level controller.
  ASSERT_TRUE(h.StepUntil([&] {
    bot.Tick();
    return !lines.empty() && lines.back().find("result short") != std::string::npos;
  }, 60000)) << (lines.empty() ? "" : lines.back());
  const std::string& line = lines.back();
  EXPECT_NE(line.find("world 1 level 1 "), std::string::npos) << line;
  const float distance = std::stof(line.substr(line.find("distance ") + 9));
  EXPECT_GT(distance, 0.0f);
  ASSERT_TRUE(h.StepUntil([&] {
    bot.Tick();
    return !firstLevel && SceneRefs::levelController();
  }, 3000));
  EXPECT_EQ(GameManager::saveData()->level, 2);
}

TEST(ThrowEndToEnd, LineFormat) {
  EXPECT_EQ(AutoPlay::ThrowLine(3, 1, 2, 23.345f, 1.3f, "short"),
            "throw 3 world 1 level 2 distance 23.3 multiplier 1.3 result short");
  EXPECT_EQ(AutoPlay::ThrowLine(1, 1, 1, 0, 1, "failed"), "throw 1 world 1 level 1 distance 0.0 multiplier 1 result failed");
}
