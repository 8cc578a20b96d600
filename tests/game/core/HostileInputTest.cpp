/*
 * Feeds the game extreme or damaged saves, remote settings and a data folder that cannot be
 * written, and expects values to be clamped, logged or kept. The skin bar arithmetic is called
 * directly; the other tests step a GameHarness until it plays. Save text has to be in Preferences
 * before the first StepUntilPlaying, while the effect of remote values on worlds is looked at
 * after Reload has started the scene again. Some log lines are compared word for word, so changing
 * a limit or a message also means changing the expectation here.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/platform/Preferences.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/LevelController.h"
#include "game/core/SceneRefs.h"
#include "game/core/ValueLimits.h"
#include "game/physics/CraneLauncher.h"
#include "game/publishing/Kelvora.h"
#include "game/publishing/KelvoraRemoteConfig.h"
#include "game/ui/screens/UISkinUnlockProgress.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"

using namespace game;
using testing_support::GameHarness;
using testing_support::LogCapture;

namespace {

// Starts the game scene again on the save in memory.
void Reload(GameHarness& h) {
  engine::SceneManager::LoadScene("Gameplay");
  h.Step();
  // A fatal assertion returns from this function only, so the calling test goes on after a failure
  // here and checks the objects it fetches itself.
  ASSERT_GE(h.StepUntilPlaying(), 0);
}

// The comma goes before every entry but the first, so the list stays valid JSON for any count; 0
// gives an empty array.
std::string ManyObstacles(int n) {
  std::string list;
  for (int i = 0; i < n; ++i) list += std::string(i ? "," : "") + R"({"objectType":1,"xPos":60})";
  return "[" + list + "]";
}

TEST(HostileInput, ASaveAtTheEdgesOfTheIntRangeLoadsClampedAndCountsSaturate) {
  GameHarness h;
  LogCapture logs;
  // The game reads its save once, when the game scene first starts.
  engine::Preferences::SetString(GameManager::saveKey(), R"({"version":")" + GameManager::ApplicationVersion() +
                    R"(","level":2147483647,"world":-2147483648,"launch_count":2147483647,"coins":-5,)"
                    R"("cooldowns":{"special_level_cooldown":-2147483648},)"
                    R"("unlocks":{"skin_unlock_progress":2147483647},"spawns":{"worldSpawns":)" +
                    ManyObstacles(10000) + "}}");
  ASSERT_GE(h.StepUntilPlaying(), 0);
  SaveData* save = GameManager::saveData();
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->level, INT_MAX);
  // Each value moves to the nearest end of its own range: the negative world becomes 1 and the
  // negative coins 0. A cooldown may be below zero, so its lower end is -kMaxCounter.
  EXPECT_EQ(save->world, 1);
  EXPECT_EQ(save->coins, 0);
  EXPECT_EQ(save->launch_count, ValueLimits::kMaxCounter);
  EXPECT_EQ(save->cooldowns.special_level_cooldown, -ValueLimits::kMaxCounter);
  EXPECT_EQ(save->unlocks.skin_unlock_progress, 100);
  EXPECT_EQ(save->spawns.worldSpawns.size(), static_cast<size_t>(ValueLimits::kMaxSavedObstacles));
  EXPECT_TRUE(logs.Contains("Saved value world = -2147483648 is outside 1..2147483647; 1 is used"));
  EXPECT_TRUE(logs.Contains("The saved obstacle list has 10000 entries; only the first 256 are kept"));

  // The cast gives null when the level's current box controller is of another type, and the test
  // then stops here.
  auto* crane = dynamic_cast<CraneLauncher*>(SceneRefs::levelController()->BoxController());
  ASSERT_NE(crane, nullptr);
  // Set after loading, so the clamp at load cannot help. Detach counts a launch, and one more than
  // INT_MAX would be signed overflow, so the counter has to stay where it is.
  save->launch_count = INT_MAX;
  crane->Detach();
  EXPECT_EQ(save->launch_count, INT_MAX);
  save->IncrementLevel();
  EXPECT_EQ(save->level, INT_MAX);
  // AdvanceWorld raises both the world and the level, so both are at their limit here and both
  // must hold.
  save->world = INT_MAX;
  save->AdvanceWorld();
  EXPECT_EQ(save->world, INT_MAX);
  EXPECT_EQ(save->level, INT_MAX);
}

// Half a surrogate pair is one damaged character, not a damaged save (the
// version is rewritten as the world is built; the rest must be as saved).
TEST(HostileInput, ALoneSurrogateInTheSaveCostsOneCharacterNotTheSave) {
  GameHarness h;
  // In a raw string the backslash reaches the JSON reader, which decodes the escape itself. The
  // value is a high surrogate, and the y after it is not the low half it needs.
  engine::Preferences::SetString(GameManager::saveKey(),
                                 R"({"version":"x\ud800y","level":9,"world":3,"coins":250,"loadout":[2,1]})");
  ASSERT_GE(h.StepUntilPlaying(), 0);
  SaveData* save = GameManager::saveData();
  ASSERT_NE(save, nullptr);
  // These four values all differ from those of a fresh save (1, 1, 0 and a loadout of 2), so a
  // silent reset would be noticed.
  EXPECT_EQ(save->level, 9);
  EXPECT_EQ(save->world, 3);
  EXPECT_EQ(save->coins, 250);
  EXPECT_EQ(save->loadout, (std::vector<int>{2, 1}));
}

TEST(HostileInput, SkinBarStepsNeverOverflow) {
  // The last row is the ordinary case: 30 + 10 = 40 stays below the critical 80 and is not due. A
  // plain int sum would overflow in the others, which must end at 100 when going up and at 0 when
  // going down.
  struct Case {
    int progress, step, critical, target;
    bool due;
  } cases[] = {
      {INT_MAX, 10, 80, 100, true},
      {50, INT_MAX, 80, 100, true},
      {INT_MIN, INT_MIN, 80, 0, false},
      {30, 10, 80, 40, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UISkinUnlockProgress::Target(c.progress, c.step, c.critical), c.target) << c.progress << " " << c.step;
    EXPECT_EQ(UISkinUnlockProgress::IsDue(c.progress, c.step, c.critical), c.due) << c.progress << " " << c.step;
  }
}

TEST(HostileInput, HugeRemoteSizesAreClampedAndTheLevelStillBuilds) {
  GameHarness h;
  ASSERT_GE(h.StepUntilPlaying(), 0);
  LogCapture logs;
  // The tables arrive as JSON text inside JSON strings, hence the escaped quotes, so each is
  // parsed a second time and its numbers are clamped separately from the plain settings.
  ASSERT_TRUE(KelvoraRemoteConfig::ApplyText(
      R"({"game_config":{"special_level_length":2147483647,"skins_progress_value":2147483647,)"
      R"("loadout_size":1000000,"level_completed_claim_x":2147483647,"distanceToCoinRatio":1e30,)"
      R"("worlds_json":"{\"worlds\":[{\"length\":1e30,\"boxHp\":2147483647},{\"length\":-5}]}",)"
      R"("spawn_shop_prices":"{\"spawnPrices\":[{\"type\":1,\"prices\":[-5,2147483647]}]}",)"
      R"("gun_prices":"[[3,2147483647]]"}})"));
  const RemoteGameConfig& config = Kelvora::remoteConfig();
  EXPECT_EQ(config.special_level_length, ValueLimits::kMaxLevelLength);
  EXPECT_EQ(config.skins_progress_value, 100);
  EXPECT_EQ(config.loadout_size, ValueLimits::kMaxLoadoutSize);
  EXPECT_EQ(config.level_completed_claim_x, ValueLimits::kMaxClaimMultiplier);
  EXPECT_FLOAT_EQ(config.distanceToCoinRatio, ValueLimits::kMaxRatio);
  EXPECT_TRUE(logs.Contains("Remote value special_level_length = 2147483647 is outside 10..1000; 1000 is used"));

  // An ordinary world on the hostile table, then a special level.
  Reload(h);
  GameResources* resources = SceneRefs::gameResources().get();
  ASSERT_NE(resources, nullptr);
  const std::vector<World>& worlds = resources->worlds.data.worlds;
  ASSERT_EQ(worlds.size(), 2u);
  EXPECT_FLOAT_EQ(worlds[0].length, static_cast<float>(ValueLimits::kMaxLevelLength));
  EXPECT_EQ(worlds[0].boxHp, ValueLimits::kMaxBoxHp);
  EXPECT_FLOAT_EQ(worlds[1].length, static_cast<float>(ValueLimits::kMinLevelLength));
  EXPECT_EQ(worlds[1].boxHp, ValueLimits::kMinBoxHp);
  LevelController* level = SceneRefs::levelController().get();
  ASSERT_NE(level, nullptr);
  // The track plus the run-up and the finish area.
  const float longest = ValueLimits::kMaxLevelLength + level->initialStartOffset + level->GetFinishBounds().size().x;
  EXPECT_LE(level->GetLevelLength(), longest);
  // The price table is an optional that is loaded by this call. Taking its address only when it is
  // filled lets one null check guard the reads below.
  resources->LoadSpawnPrices();
  const SpawnPrices* prices = resources->SpawnPrice ? &*resources->SpawnPrice : nullptr;
  ASSERT_NE(prices, nullptr);
  ASSERT_EQ(prices->spawnPrices.size(), 1u);
  EXPECT_EQ(prices->spawnPrices[0].prices, (std::vector<int>{0, ValueLimits::kMaxAmount}));

  // The flag is part of the save, so the next start of the scene builds a special level.
  GameManager::saveData()->nextLevelSpecial = true;
  Reload(h);
  // Reload has started the scene again, so the controller is fetched anew. The bound worked out
  // from the ordinary level also applies to the special one.
  level = SceneRefs::levelController().get();
  ASSERT_NE(level, nullptr);
  EXPECT_LE(level->GetLevelLength(), longest);
}

TEST(HostileInput, AnUnwritableDataFolderIsReportedAndTheSaveLandsOnceItIsWritable) {
  GameHarness h;
  ASSERT_GE(h.StepUntilPlaying(), 0);
  LogCapture logs;
  std::filesystem::remove_all(h.dataDir());
  // A plain file now has the folder's name, so the folder cannot be created again. The temporary
  // stream closes at the end of this statement.
  std::ofstream(h.dataDir()) << "in the way";
  GameManager::saveData()->coins = 321;
  GameManager::SaveGame();
  // The second failing save must not log again: one error stands for the whole run of failures.
  GameManager::SaveGame();
  EXPECT_TRUE(h.savesFailing());
  EXPECT_EQ(logs.Count(engine::LogKind::Error), 1);
  std::filesystem::remove(h.dataDir());
  GameManager::SaveGame();
  EXPECT_FALSE(h.savesFailing());
  // The value is looked up in the preferences in memory, and the file check after it shows that
  // the folder was made again and the write reached the disk.
  EXPECT_NE(engine::Preferences::GetString(GameManager::saveKey()).find("\"coins\":321"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(h.dataDir() / "prefs.json"));
}

}  // namespace
