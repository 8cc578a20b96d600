/*
 * Saves a row of mines, restarts the scene so that the level is built from that save, then lets
 * the bot make one throw into them. The mines are looked up again through the level controller on
 * every frame of the throw, and the wait ends at the first spent mine or the first line the bot
 * reports.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/content/bot/AutoPlay.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/physics/Mine.h"
#include "game/physics/SpawnableType.h"
#include "support/GameHarness.h"

using namespace game;

namespace {

std::vector<Mine*> PlacedMines() {
  std::vector<Mine*> out;
  LevelController* level = SceneRefs::levelController().get();
  if (!level || !level->spawnablesHolder) return out;
  for (engine::Transform* c : level->spawnablesHolder->children())
    if (auto* mine = c->GetComponent<Mine>()) out.push_back(mine);
  return out;
}

}  // namespace

// Mines saved along the track come back with the level, and the bot's real throw
// runs into one: it blows, the box is thrown on, and the mine stays in the save.
TEST(PlacedObstacleThrow, ASavedMineOnTheTrackBlowsUnderTheThrownBox) {
  testing_support::GameHarness h;
  ASSERT_GE(h.StepUntilPlaying(), 0);
  const float start = SceneRefs::levelController()->initialStartOffset;
  SaveData* save = GameManager::saveData();
  constexpr int kMines = 40;
  // Mine 0 stands at start + 2, mine 1 at start + 5.25 and mine 39 at start + 128.75.
  for (int i = 0; i < kMines; ++i)
    save->spawns.SaveSpawn({static_cast<int>(SpawnableType::Mine), start + 2 + 3.25f * static_cast<float>(i)});
  GameManager::RestartScene();
  h.Step();
  ASSERT_GE(h.StepUntilPlaying(), 0);
  std::vector<Mine*> mines = PlacedMines();
  ASSERT_EQ(static_cast<int>(mines.size()), kMines);
  EXPECT_FLOAT_EQ(mines.front()->transform()->position().x, start + 2);

  std::vector<std::string> lines;
  AutoPlay bot(1, [&](const std::string& line) { lines.push_back(line); });
  int spent = 0;
  ASSERT_TRUE(h.StepUntil([&] {
    bot.Tick();
    // Recounted from zero each frame, because mine pointers kept from an earlier frame would not
    // outlive a reload of the level.
    spent = 0;
    for (Mine* m : PlacedMines()) spent += m->spent() ? 1 : 0;
    return spent > 0 || !lines.empty();
  }, 60000)) << "no throw";
  EXPECT_GT(spent, 0) << (lines.empty() ? "" : lines.back());
  EXPECT_EQ(static_cast<int>(save->spawns.worldSpawns.size()), kMines);
}
