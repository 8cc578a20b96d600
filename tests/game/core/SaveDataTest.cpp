/*
 * Checks the player's save with its cooldowns and spawn counters, and the GameManager calls that
 * load and write it. Each test builds an EngineHarness first, so that it starts with its own run
 * of the engine. Tests that supply a save text store it under save_game before LoadGame, since the
 * store is read once per run. Where only the rules of SaveData, Cooldowns or Spawns matter, the
 * test uses a bare object and leaves GameManager's save alone.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "game/core/GameEvents.h"
#include "game/core/GameManager.h"
#include "game/publishing/Kelvora.h"
#include "support/EngineHarness.h"
#include "support/LogCapture.h"

using namespace game;
using testing_support::EngineHarness;

namespace {

TEST(SaveDataTest, FreshSaveHasTheStartingValues) {
  EngineHarness h;
  GameManager::LoadGame();
  SaveData* s = GameManager::saveData();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->level, 1);
  EXPECT_EQ(s->world, 1);
  EXPECT_EQ(s->coins, 0);
  EXPECT_EQ(s->hammers, 10);
  EXPECT_EQ(s->currentGun, 2);
  EXPECT_EQ(s->loadout, (std::vector<int>{2}));
  EXPECT_TRUE(s->settings.music_enabled && s->settings.sounds_enabled && s->settings.taptic_enabled);
  EXPECT_FALSE(s->settings.quality_setting_checked);
  EXPECT_TRUE(s->unlocks.gunUnlocks.ContainsKey(GunType::UMP));
}

TEST(SaveDataTest, BalancesNeverGoNegativeNorOverflow) {
  EngineHarness h;
  SaveData s;
  s.coins = 300;
  EXPECT_TRUE(s.HasEnoughCoins(300));
  EXPECT_FALSE(s.HasEnoughCoins(301));
  // 300 - 500 stops at 0. The two additions below then reach INT_MAX and stay there instead of
  // wrapping to a negative balance.
  s.AddCoins(-500);
  EXPECT_EQ(s.coins, 0);
  s.AddCoins(INT_MAX);
  s.AddCoins(INT_MAX);
  EXPECT_EQ(s.coins, INT_MAX);
  int raised = 0;
  GameEvents::hammersChanged() += [&] { ++raised; };
  s.AddHammers(0);
  s.AddHammers(-100);
  EXPECT_EQ(raised, 2) << "every change raises, even of 0";
  EXPECT_EQ(s.hammers, 0);
}

TEST(SaveDataTest, HighscoreRoundsHalvesToEven) {
  EngineHarness h;
  SaveData s;
  // Both halves go to the even neighbour: 12.5 down to 12 and 13.5 up to 14. Ordinary rounding
  // would give 13 for the first.
  s.SetWorldDistanceHighscore(12.5f);
  EXPECT_EQ(s.worldDistanceHighscore, 12);
  s.SetWorldDistanceHighscore(13.5f);
  EXPECT_EQ(s.worldDistanceHighscore, 14);
  // The old record is kept before the new one replaces it, while the last throw distance stays
  // unrounded.
  EXPECT_EQ(s.previousHighscore, 12);
  EXPECT_FLOAT_EQ(GameManager::lastThrowDistance(), 13.5f);
}

TEST(SaveDataTest, AdvanceWorldClearsTheWorldsState) {
  EngineHarness h;
  SaveData s;
  s.world = 3;
  s.level = 10;
  s.worldDistanceHighscore = 40;
  s.spawns.SaveSpawn({1, 20});
  s.spawns.IncrementSpawnCounter(SpawnableType::Mine);
  s.AddPickedUpCoin(4);
  s.AdvanceWorld();
  EXPECT_EQ(s.world, 4);
  EXPECT_EQ(s.level, 11);
  EXPECT_TRUE(s.spawns.worldSpawns.empty());
  EXPECT_EQ(s.spawns.GetSpawnCounter(SpawnableType::Mine), 0);
  EXPECT_EQ(s.worldDistanceHighscore, 0);
  EXPECT_EQ(s.PickedUpCoins.size(), 1u) << "picked-up coins are cleared separately";
}

TEST(SaveDataTest, OlderSaveKeepsDefaultsForMissingMembers) {
  EngineHarness h;
  // The settings object is present but holds one member. The defaults must survive inside it too,
  // not only at the top level.
  engine::Preferences::SetString("save_game", R"({"level":7,"coins":55,"settings":{"music_enabled":false}})");
  GameManager::LoadGame();
  SaveData* s = GameManager::saveData();
  EXPECT_EQ(s->level, 7);
  EXPECT_EQ(s->coins, 55);
  EXPECT_EQ(s->hammers, 10);
  EXPECT_FALSE(s->settings.music_enabled);
  EXPECT_TRUE(s->settings.sounds_enabled);
}

TEST(SaveDataTest, UnreadableSaveIsKeptAsideAndReplacedByAFreshOne) {
  EngineHarness h;
  testing_support::LogCapture logs;
  // The text breaks off after a member name, so it cannot be parsed. The player gets a fresh save,
  // and the damaged text is kept unchanged under another key with one warning.
  engine::Preferences::SetString("save_game", R"({"level":7,"coins":)");
  GameManager::LoadGame();
  EXPECT_EQ(GameManager::saveData()->level, 1);
  EXPECT_EQ(engine::Preferences::GetString(GameManager::kUnreadableSaveKey), R"({"level":7,"coins":)");
  EXPECT_EQ(logs.Count(engine::LogKind::Warning), 1);
}

TEST(SaveDataTest, LoadGameReadsTheStoreOncePerRun) {
  EngineHarness h;
  GameManager::LoadGame();
  // 99 exists only in memory and 1 only in the store. The second LoadGame must not read the store
  // again, or unsaved progress would be lost.
  GameManager::saveData()->coins = 99;
  engine::Preferences::SetString("save_game", R"({"coins":1})");
  GameManager::LoadGame();
  EXPECT_EQ(GameManager::saveData()->coins, 99);
}

TEST(SaveDataTest, SaveGameWritesOneRecordThatReadsBack) {
  EngineHarness h;
  GameManager::LoadGame();
  GameManager::saveData()->coins = 42;
  // A fresh save already has one gun in this dictionary, so this adds a second entry. In the text,
  // keys and values are two arrays matched by position.
  GameManager::saveData()->unlocks.gunUnlocks[GunType::Shotgun] = true;
  GameManager::SaveGame();
  std::string text = engine::Preferences::GetString("save_game");
  // The prefix check also fixes the order in which the first members are written.
  EXPECT_EQ(text.rfind(R"({"version":"","level":1,"world":1,"coins":42,"hammers":10,)", 0), 0u);
  EXPECT_NE(text.find(R"("gunUnlocks":{"m_keys":[2,3],"m_values":[true,true]})"), std::string::npos);
  auto back = engine::json::FromJsonText<SaveData>(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->coins, 42);
}

TEST(GameManagerTest, TimeScaleAlsoScalesTheFixedStep) {
  EngineHarness h;
  // The scale is limited to 0..1 and the fixed step is 0.02 times the scale, so 0.5 gives 0.01. At
  // scale 0 the step stays 0.02, as a step of zero would never advance.
  struct Case {
    float in, scale, fixed;
  } cases[] = {{0.5f, 0.5f, 0.01f}, {0, 0, 0.02f}, {2, 1, 0.02f}, {-1, 0, 0.02f}};
  for (auto& c : cases) {
    GameManager::SetTimeScale(c.in);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.scale) << c.in;
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), c.fixed) << c.in;
  }
}

TEST(GameManagerTest, RemoteTableReaderReportsEmptyText) {
  EngineHarness h;
  testing_support::LogCapture logs;
  EXPECT_FALSE(GameManager::FromJsonOrNull<SaveData>("").has_value());
  EXPECT_TRUE(logs.Contains("Json is null"));
}

TEST(CooldownsTest, ShopTicksFollowTheRemoteWaits) {
  EngineHarness h;
  Cooldowns c;
  std::vector<bool> ticks;
  for (int i = 0; i < 15; ++i) ticks.push_back(c.TickShopCooldown());
  std::vector<bool> expected(15, false);
  expected[4] = expected[14] = true;  // the 5th tick, then every 10th
  EXPECT_EQ(ticks, expected);

  // The remote value is changed before the object is built, so its first tick already sees the
  // zero wait.
  Kelvora::remoteConfig().first_shop_level = 0;
  Cooldowns zero;
  EXPECT_TRUE(zero.TickShopCooldown()) << "a zero wait is due at once";

  Kelvora::remoteConfig().shop_cooldown_min = 3;
  Kelvora::remoteConfig().shop_cooldown_max = 6;
  for (int i = 0; i < 100; ++i) {
    Cooldowns r;
    // 1 lies outside the range set above, so the test fails if the reset leaves it alone. The
    // maximum is exclusive: only 3, 4 and 5 may come out.
    r.shop_cooldown = 1;
    r.ResetShopCooldown();
    EXPECT_GE(r.shop_cooldown, 3);
    EXPECT_LT(r.shop_cooldown, 6);
  }
}

TEST(CooldownsTest, SpecialWorldsComeEveryFourth) {
  EngineHarness h;
  Cooldowns c;
  std::vector<int> seen;
  // Three ticks count down to 0, which leaves the world after them as the special one.
  for (int i = 0; i < 3; ++i) {
    c.TickSpecialLevelCooldown();
    seen.push_back(c.special_level_cooldown);
  }
  EXPECT_EQ(seen, (std::vector<int>{2, 1, 0}));
  // This counter is not held at zero: one decrease on a new object already leaves it at -2.
  c.DecreaseTrialWeaponRounds();
  EXPECT_EQ(c.trial_weapon_rounds, -2);
}

TEST(SpawnsTest, PlacedObstaclesStaySortedAndCountersKeepTheirKeys) {
  EngineHarness h;
  Spawns s;
  // The second number is the position and decides the place in the list: 10, 25, 25, 40 gives the
  // types 2, 3, 4, 1. Equal positions keep the order in which they were saved, so 3 stays before
  // 4.
  s.SaveSpawn({1, 40});
  s.SaveSpawn({2, 10});
  s.SaveSpawn({3, 25});
  s.SaveSpawn({4, 25});
  std::vector<int> types;
  for (auto& w : s.worldSpawns) types.push_back(w.objectType);
  EXPECT_EQ(types, (std::vector<int>{2, 3, 4, 1}));
  EXPECT_EQ(s.GetSpawnCounter(SpawnableType::Drone), 0);
  EXPECT_EQ(s.spawn_counters.Count(), 1) << "reading a new type adds it";
  s.IncrementSpawnCounter(SpawnableType::Mine);
  s.IncrementSpawnCounter(SpawnableType::Mine);
  s.ClearWorldSpawns();
  // Clearing sets the counts to 0 but keeps the keys, so Drone, added by the read above, and Mine
  // are both still there.
  EXPECT_EQ(s.spawn_counters.Count(), 2);
  EXPECT_EQ(s.GetSpawnCounter(SpawnableType::Mine), 0);
  EXPECT_TRUE(s.worldSpawns.empty());
}

TEST(GameEventsTest, RaisingWithoutListenersDoesNothingAndEachRunHasItsOwnHub) {
  {
    // The inner scope destroys the first harness before the second is built. The listener added
    // here must go with it, which the zero count at the end confirms.
    EngineHarness h;
    GameEvents::boxSpawned().Invoke(nullptr);
    GameEvents::levelFailed() += [] {};
    EXPECT_EQ(GameEvents::levelFailed().Count(), 1u);
  }
  EngineHarness h2;
  EXPECT_EQ(GameEvents::levelFailed().Count(), 0u);
}

}  // namespace
