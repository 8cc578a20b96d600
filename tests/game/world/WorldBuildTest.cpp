/*
 * Tests how a world is laid out: its length, the choice and placing of chunks, the finish tiles
 * and their multiplier, the bonus and pre-built variants, and what a reload keeps of the save.
 * Most tests boot a game, change the save, the remote config or the level tables, and then reload,
 * because those inputs are read while the world is built. The ChunkCandidates tests call the
 * static filter directly and need no more than the registered templates. World numbers start at 1
 * and the tables at 0, so world 8 is entry 7.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "WorldTestSupport.h"
#include "support/LogCapture.h"
#include "engine/core/Format.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "game/content/Templates.h"
#include "game/content/WorldPrefabs.h"
#include "game/ui/screens/SlotMachine.h"
#include "game/core/Chunk.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/MultiplierVisual.h"
#include "game/core/Player.h"
#include "game/core/PrefabRef.h"
#include "game/core/RemoteGameConfig.h"
#include "game/core/SaveData.h"
#include "game/physics/BoxController.h"
#include "game/publishing/Kelvora.h"
#include "engine/ui/TextMesh.h"

using namespace game;
using testing_support::GameHarness;
using world_test::PlacedChunk;

namespace {

std::set<int> DifficultiesOf(const std::vector<PlacedChunk>& chunks) {
  std::set<int> out;
  for (const PlacedChunk& c : chunks) {
    // Placed chunks carry the name of their template plus "(Clone)". Without that suffix find()
    // returns npos and substr keeps the whole name.
    const std::string name = c.name.substr(0, c.name.find("(Clone)"));
    auto d = Chunk::TemplateDifficulty(engine::Prefab::Find(name));
    // A template without a difficulty is entered as 0, so it shows up as an extra member and fails
    // the comparison instead of being passed over.
    out.insert(d ? static_cast<int>(*d) : 0);
  }
  return out;
}

TEST(WorldBuild, SameWorldLaysOutTheSameChunksAtTheSamePlacesOnEveryReload) {
  GameHarness h;
  world_test::BootToLevel(h);
  world_test::ReloadWithWorld(h, 8);
  const std::vector<PlacedChunk> first = world_test::PlacedChunks();
  // The size is noted between the two builds, so a build that took chunks out of the table itself
  // would show up after the second one.
  const size_t dataChunks = SceneRefs::gameResources()->Levels.worlds[7].worldObstacles.chunks.size();
  world_test::ReloadWithWorld(h, 8);
  const std::vector<PlacedChunk> second = world_test::PlacedChunks();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, second);
  // Drawing from the pool never shrinks the world's chunk list.
  EXPECT_EQ(SceneRefs::gameResources()->Levels.worlds[7].worldObstacles.chunks.size(), dataChunks);
}

TEST(WorldBuild, WorldOneIsSizedFromItsLengthAndTheFinishZone) {
  GameHarness h;
  world_test::BootToLevel(h);
  LevelController* level = SceneRefs::levelController().get();
  ASSERT_NE(level, nullptr);
  // World 1 is 50 long; the finish zone holds 25 tiles of 10.
  EXPECT_FLOAT_EQ(level->levelLength, 50 + 50 + 250);
  // The ground is 3 units long at scale 1, so covering 350 takes a scale of 350 / 3.
  EXPECT_FLOAT_EQ(level->ground->localScale().x, 350.0f / 3);
  EXPECT_FLOAT_EQ(level->endWall->localPosition().x, 350);
  EXPECT_FLOAT_EQ(level->distanceToFinish, 50);
  // The launch point lies at x = 50 and the world is 50 long, so the finish begins at 100 and its
  // 250 units of tiles end at the wall at 350.
  EXPECT_FLOAT_EQ(level->GetFinishBounds().min().x, 100);
  // The tiles begin where the finish does.
  ASSERT_FALSE(level->multiplierVisuals.empty());
  EXPECT_FLOAT_EQ(level->multiplierVisuals[0]->transform()->position().x, 100);
  // floor(50 / 13) chunks, the first one chunk spacing past the launch point.
  const auto chunks = world_test::PlacedChunks();
  ASSERT_EQ(chunks.size(), 3u);
  // The chunks stand at 63, 76 and 89. A fourth would be at 102, already past the finish line at
  // 100.
  for (size_t i = 0; i < chunks.size(); ++i) EXPECT_FLOAT_EQ(chunks[i].position.x, 50 + 13.0f * (i + 1));
  // The built-in rules keep worlds 1-6 to the very easy chunks.
  EXPECT_EQ(DifficultiesOf(chunks), (std::set<int>{1}));
}

TEST(WorldBuild, NoChunkRepeatsBeforeThePoolIsUsedUp) {
  GameHarness h;
  world_test::BootToLevel(h);
  // World 7: the built-in rules allow difficulties 1 and 2 (six templates); 185 long gives 14 chunks.
  world_test::ReloadWithWorld(h, 7);
  const auto chunks = world_test::PlacedChunks();
  // floor(185 / 13) = 14, since 14 * 13 = 182. With six templates the pool has to be refilled
  // twice.
  ASSERT_EQ(chunks.size(), 14u);
  EXPECT_EQ(DifficultiesOf(chunks), (std::set<int>{1, 2}));
  // Blocks begin at 0 and 6. The last two chunks form no full block and are not checked, and a
  // chunk may repeat across the border between two blocks.
  for (size_t start = 0; start + 6 <= chunks.size(); start += 6) {
    std::set<std::string> block;
    for (size_t i = start; i < start + 6; ++i) block.insert(chunks[i].name);
    EXPECT_EQ(block.size(), 6u) << "block from " << start;
  }
}

TEST(WorldBuild, FinishTilesReadOneToThreePointFourAndTheMultiplierNeverFalls) {
  GameHarness h;
  world_test::BootToLevel(h);
  LevelController* level = SceneRefs::levelController().get();
  ASSERT_EQ(level->multiplierVisuals.size(), 25u);
  for (int i = 0; i < 25; ++i) {
    MultiplierVisual* tile = level->multiplierVisuals[static_cast<size_t>(i)].get();
    // The tile's text comes from the same formula, 1 + 0.1 * i, so tile 24 reads x3.4. The fixed
    // strings below guard against an error shared by both sides, such as "x1.0" for the first
    // tile.
    EXPECT_EQ(tile->multiplierText->text, engine::Format("x{0}", 1 + 0.1f * static_cast<float>(i)));
  }
  EXPECT_EQ(level->multiplierVisuals.front()->multiplierText->text, "x1");
  EXPECT_EQ(level->multiplierVisuals[3]->multiplierText->text, "x1.3");
  EXPECT_EQ(level->multiplierVisuals.back()->multiplierText->text, "x3.4");
  EXPECT_FLOAT_EQ(level->maxFinishMultiplier, 3.4f);

  // A box in the finish zone: its distance picks the tile.
  engine::GameObject* box = engine::GameObject::Create("TestBox");
  auto* collider = box->AddComponent<engine::BoxCollider>();
  // Swaps in a collider the test can move freely; the level takes the box's place from it when it
  // updates the multiplier.
  level->boxController->boxCollider = collider;
  auto placeAt = [&](float distance) {
    // The thrown distance and the box's position must agree: one picks the tile, the other decides
    // whether the box touches the finish zone.
    level->currentDistanceThrown = distance;
    box->transform()->SetPosition({level->initialStartOffset + distance, 1, 0});
    level->UpdateFinishMultiplier();
  };
  // 35 into the zone is tile floor(35 / 10) = 3, which stands for 1 + 0.3 = 1.3.
  placeAt(level->distanceToFinish + 35);
  EXPECT_FLOAT_EQ(level->currentFinishMultiplier, 1.3f);
  EXPECT_TRUE(level->multiplierVisuals[3]->Active());
  EXPECT_FALSE(level->multiplierVisuals[2]->Active());  // skipped tiles stay grey
  placeAt(level->distanceToFinish + 12);  // rolled back
  // 12 into the zone would be tile 1 with 1.1, but the higher 1.3 already reached is kept.
  EXPECT_FLOAT_EQ(level->currentFinishMultiplier, 1.3f);
  // 249.9 is still inside the last tile, number 24; the zone ends at 250.
  placeAt(level->distanceToFinish + 249.9f);
  EXPECT_FLOAT_EQ(level->currentFinishMultiplier, 3.4f);
  EXPECT_TRUE(level->IsLastMultiplier());
  EXPECT_TRUE(level->multiplierVisuals.back()->Active());
  // Before the finish zone nothing changes.
  level->currentFinishMultiplier = 1;
  // The value was put back to 1 first, because the 3.4 from above would hide a wrong change. At 10
  // the box is 40 short of the finish.
  placeAt(10);
  EXPECT_FLOAT_EQ(level->currentFinishMultiplier, 1);
}

TEST(WorldBuild, PastTheLastTileTheMultiplierIsTheLastTiles) {
  GameHarness h;
  world_test::BootToLevel(h);
  LevelController* level = SceneRefs::levelController().get();
  engine::GameObject* box = engine::GameObject::Create("TestBox");
  auto* collider = box->AddComponent<engine::BoxCollider>();
  // The box's centre is at 650, beyond the zone's end at 350, but a width of 1000 lets it reach
  // back to 150. The tile number would be (600 - 50) / 10 = 55, so it has to be limited to 24.
  collider->SetSize({1000, 1, 1});  // still touching the zone's bounds
  level->boxController->boxCollider = collider;
  box->transform()->SetPosition({level->initialStartOffset + 600, 1, 0});
  level->currentDistanceThrown = 600;
  level->UpdateFinishMultiplier();
  EXPECT_FLOAT_EQ(level->currentFinishMultiplier, 3.4f);
}

// --- the candidate pool, without a running game ---

class ChunkCandidates : public ::testing::Test {
 protected:
  void SetUp() override {
    content::RegisterTemplates();
    // Two entries are unusable on purpose, one empty and one naming no template. The lists
    // expected below must never contain them.
    info.chunks = {PrefabRef("Chunk_LowRamp"), PrefabRef(""), PrefabRef("Chunk_HighRamp"), PrefabRef("Chunk_WallGap"),
                   PrefabRef("NoSuchChunk")};
  }
  static std::set<std::string> Names(const std::vector<PrefabRef>& list) {
    std::set<std::string> out;
    // Collecting into a set drops order and duplicates, so these tests compare which chunks are
    // kept and not how often or where.
    for (auto& r : list) out.insert(r.name());
    return out;
  }
  ObstacleInfo info;
};

TEST_F(ChunkCandidates, FirstRuleHoldingTheWorldFilters) {
  // The rules built into the default config, without anything fetched. They give world 3
  // difficulty 1, world 7 difficulties 1 and 2, and world 40 the harder two chunks.
  const std::string rules = RemoteGameConfig{}.obstacle_difficulties;
  EXPECT_EQ(Names(LevelController::ChunkCandidates(info, 3, rules)), (std::set<std::string>{"Chunk_LowRamp"}));
  EXPECT_EQ(Names(LevelController::ChunkCandidates(info, 7, rules)),
            (std::set<std::string>{"Chunk_LowRamp", "Chunk_HighRamp"}));
  EXPECT_EQ(Names(LevelController::ChunkCandidates(info, 40, rules)),
            (std::set<std::string>{"Chunk_HighRamp", "Chunk_WallGap"}));
}

TEST_F(ChunkCandidates, NoRuleMissingOrBrokenTableAndEmptyFilterKeepTheUsableList) {
  struct Case {
    std::string rules;
    // A null here means that the table is well formed and merely has no rule for world 5, so no
    // error may be logged. The first three cases must be reported.
    const char* logged;  // the reader's report, or none
  } cases[] = {{"", "Json is null"},
               {"{not json", "Json could not be read"},
               {"[1,2]", "Json could not be read"},
               {"{\"rules\":[]}", nullptr},
               {"{\"rules\":[{\"range\":\"50-60\",\"difficulty\":\"1\"}]}", nullptr}};
  for (const Case& c : cases) {
    testing_support::LogCapture logs;
    auto kept = LevelController::ChunkCandidates(info, 5, c.rules);
    // Unknown templates resolve to nothing and are dropped with the empty entries.
    EXPECT_EQ(Names(kept), (std::set<std::string>{"Chunk_LowRamp", "Chunk_HighRamp", "Chunk_WallGap"})) << c.rules;
    if (c.logged) EXPECT_TRUE(logs.Contains(c.logged)) << c.rules;
    else EXPECT_EQ(logs.Count(engine::LogKind::Error), 0) << c.rules;
  }
  // A rule that keeps nothing falls back to the whole list, still without empty entries.
  auto fallback = LevelController::ChunkCandidates(info, 5, "{\"rules\":[{\"range\":\"1-9\",\"difficulty\":\"9\"}]}");
  // The rule covers world 5, but no template has difficulty 9. An empty result would leave the
  // world without chunks, so the filter is dropped instead.
  EXPECT_EQ(Names(fallback), (std::set<std::string>{"Chunk_LowRamp", "Chunk_HighRamp", "Chunk_WallGap"}));
}

// An update of the application drops the placed obstacles at the next build, and only
// then; what was bought in the world keeps counting.
TEST(WorldBuild, ANewApplicationVersionClearsThePlacedObstaclesOnceAndKeepsTheBuyCounters) {
  GameHarness h;
  world_test::BootToLevel(h);
  SaveData* save = GameManager::saveData();
  EXPECT_EQ(save->version, GameManager::ApplicationVersion());
  // Places one more mine, writes the given version into the save and rebuilds the scene. An ASSERT
  // in here leaves the lambda alone, so the test would go on after a failure.
  auto placeAndReload = [&](const std::string& version) {
    save->spawns.SaveSpawn({static_cast<int>(SpawnableType::Mine), 70});
    save->version = version;
    GameManager::RestartScene();
    h.Step();
    ASSERT_GE(h.StepUntilPlaying(), 0);
  };
  // The counter is raised twice, apart from the placed mines, so the 2 expected further down can't
  // come from the list of spawns.
  save->spawns.IncrementSpawnCounter(SpawnableType::Mine);
  save->spawns.IncrementSpawnCounter(SpawnableType::Mine);
  placeAndReload(GameManager::ApplicationVersion());
  EXPECT_EQ(save->spawns.worldSpawns.size(), 1u) << "same version: kept";
  EXPECT_EQ(SceneRefs::levelController()->spawnablesHolder->childCount(), 1);
  // By now the save holds two mines, the kept one and the one just added. The older version must
  // clear both, and the build then stores the current version.
  placeAndReload("0.0.1-older");
  EXPECT_TRUE(save->spawns.worldSpawns.empty());
  EXPECT_EQ(SceneRefs::levelController()->spawnablesHolder->childCount(), 0);
  EXPECT_EQ(save->spawns.GetSpawnCounter(SpawnableType::Mine), 2);
  EXPECT_EQ(save->version, GameManager::ApplicationVersion());
  // The list was empty, so exactly the newly added mine remains. Had the version not been updated
  // by the previous build, this one would be cleared too.
  placeAndReload(GameManager::ApplicationVersion());
  EXPECT_EQ(save->spawns.worldSpawns.size(), 1u) << "cleared once only";
}

namespace {

std::string TemplateName(const PlacedChunk& c) { return c.name.substr(0, c.name.find("(Clone)")); }

// An empty `placed` gives true, so a caller has to check separately that chunks were placed at
// all.
bool AllFrom(const std::vector<PlacedChunk>& placed, const std::vector<PrefabRef>& list) {
  for (const PlacedChunk& c : placed) {
    bool found = false;
    for (const PrefabRef& r : list) found = found || r.name() == TemplateName(c);
    if (!found) return false;
  }
  return true;
}

}  // namespace

// A bonus world is the remote special length long and laid out from the bonus chunks.
TEST(WorldBuild, ABonusWorldUsesTheSpecialLengthAndTheBonusChunks) {
  GameHarness h;
  world_test::BootToLevel(h);
  GameManager::saveData()->nextLevelSpecial = true;
  // Set together with the special flag before the reload, since the length is read during the
  // build. It replaces world 2's own length.
  Kelvora::remoteConfig().special_level_length = 90;
  world_test::ReloadWithWorld(h, 2);
  LevelController* level = SceneRefs::levelController().get();
  EXPECT_FLOAT_EQ(level->currentLevel->length, 90);
  EXPECT_NEAR(level->distanceToFinish, 90, 1e-3f);
  const LevelsData& levels = SceneRefs::gameResources()->Levels;
  const std::vector<PlacedChunk> placed = world_test::PlacedChunks();
  // With a spacing of 13 this is floor(90 / 13) = 6 chunks. The count also keeps the AllFrom check
  // below from passing on an empty list.
  EXPECT_EQ(static_cast<int>(placed.size()), static_cast<int>(std::floor(90 / levels.chunkSpacing)));
  const auto& bonus = levels.worlds[1].worldObstacles.chunksBonulLevel;
  ASSERT_FALSE(bonus.empty());
  EXPECT_TRUE(AllFrom(placed, bonus));
}

// Past the end of the tables the last world's record is kept, while the chunk lists
// start again from the first world's.
TEST(WorldBuild, WorldsPastTheTablesKeepTheLastRecordAndWrapTheChunkLists) {
  GameHarness h;
  world_test::BootToLevel(h);
  // There are two tables here: this one supplies the record with the length, while Levels supplies
  // the chunk lists. They behave differently past their end, so both sizes are pinned to 8.
  const auto& worlds = SceneRefs::gameResources()->worlds.data.worlds;
  const LevelsData& levels = SceneRefs::gameResources()->Levels;
  ASSERT_EQ(worlds.size(), 8u);
  ASSERT_EQ(levels.worlds.size(), 8u);
  world_test::ReloadWithWorld(h, 11);
  LevelController* level = SceneRefs::levelController().get();
  // Compares addresses: the level must point at the last entry itself and not at an equal copy.
  EXPECT_EQ(level->currentLevel, &worlds.back());
  EXPECT_NEAR(level->distanceToFinish, worlds.back().length, 1e-3f);
  const std::vector<PlacedChunk> placed = world_test::PlacedChunks();
  ASSERT_FALSE(placed.empty());
  // World 11 wraps to entry (11 - 1) % 8 = 2, the chunk list of the third world.
  EXPECT_TRUE(AllFrom(placed, levels.worlds[(11 - 1) % 8].worldObstacles.chunks));
}

// A world's pre-built chunk groups stand in for the generated chunks, one per lap
// of the world list, while the remote switch for generated levels is off; past the
// last group, or with the switch on, the chunks are generated again.
TEST(WorldBuild, APrebuiltChunkGroupReplacesTheGeneratedChunksForItsLap) {
  GameHarness h;
  world_test::BootToLevel(h);
  for (const char* name : {"TestChunkGroupLap0", "TestChunkGroupLap1"}) {
    const std::string n = name;
    // The name is captured by value because the registered function is kept and runs during later
    // reloads, long after this loop's variable is gone.
    engine::Prefab::Register(n, [n] {
      engine::GameObject* root = engine::GameObject::Create(n);
      root->transform()->SetLocalPosition({5, 0, 0});
      engine::GameObject::Create("Piece", root->transform());
      return root;
    });
  }
  auto& worlds = SceneRefs::gameResources()->Levels.worlds;
  const int count = static_cast<int>(worlds.size());
  // Worlds 1, 9 and 17 all use entry 0 with eight worlds in the list. They are laps 0, 1 and 2,
  // and lap 2 has no group, so its chunks are generated.
  worlds[0].worldObstacles.chunkGroups = {PrefabRef("TestChunkGroupLap0"), PrefabRef("TestChunkGroupLap1")};
  struct Case {
    int world;
    bool dynamicLevels;
    const char* expected;  // the one child of the obstacles' root
  } cases[] = {{1, false, "TestChunkGroupLap0(Clone)"},
               {1 + count, false, "TestChunkGroupLap1(Clone)"},
               {1 + 2 * count, false, "Generated"},
               {1, true, "Generated"}};
  for (const Case& c : cases) {
    Kelvora::remoteConfig().dynamicLevels = c.dynamicLevels;
    world_test::ReloadWithWorld(h, c.world);
    engine::Transform* root = SceneRefs::levelController()->obstacles.get();
    std::vector<engine::Transform*> children;
    // Children of the previous build may still hang here waiting for destruction, so they are left
    // out before counting.
    for (engine::Transform* t : root->children())
      if (!t->gameObject()->IsDestroyPending()) children.push_back(t);
    ASSERT_EQ(children.size(), 1u) << c.world;
    EXPECT_EQ(children[0]->gameObject()->name, c.expected) << c.world << " " << c.dynamicLevels;
    if (std::string(c.expected) != "Generated") {
      // The template's own offset of 5 must survive; a group moved to the root's origin would
      // shift its pieces on the track.
      EXPECT_EQ(children[0]->localPosition(), engine::Vector3(5, 0, 0)) << "the group keeps its own placement";
      EXPECT_EQ(children[0]->childCount(), 1);
    } else {
      EXPECT_GT(children[0]->childCount(), 0) << c.world << ": chunks were generated";
    }
  }
}

TEST(WorldBuild, ZeroChunkSpacingOrAnEmptyPoolPlacesNoChunks) {
  GameHarness h;
  world_test::BootToLevel(h);
  LevelsData& levels = SceneRefs::gameResources()->Levels;
  // A full copy, because the reloads below read the shared tables and the test changes them in
  // place.
  const LevelsData saved = levels;
  levels.chunkSpacing = 0;
  world_test::ReloadWithWorld(h, 2);
  EXPECT_TRUE(world_test::PlacedChunks().empty());
  // The spacing is restored before the pool is emptied; otherwise the second check would pass
  // because of the zero spacing alone.
  levels = saved;
  for (WorldInfo& w : levels.worlds) w.worldObstacles.chunks = {PrefabRef(""), PrefabRef("NoSuchChunk")};
  world_test::ReloadWithWorld(h, 2);
  EXPECT_TRUE(world_test::PlacedChunks().empty());
  levels = saved;
}

TEST(WorldBuild, RegisteringTheTemplatesAgainKeepsEachAtItsAddressAndBuildsTheSame) {
  GameHarness h;  // boot registered them
  const char* names[] = {"Chunk_LowRamp", content::kFinishTileLast, "Box_Cardboard", "UISkinCell", "UIShopCell",
                         "UIProgressSection", "FlyingCoin", "DebugButtonEntry"};
  std::vector<const engine::Prefab*> before;
  for (const char* name : names) {
    before.push_back(engine::Prefab::Find(name));
    ASSERT_NE(before.back(), nullptr) << name;
  }
  PrefabRef chunk("Chunk_LowRamp");
  // The reference is resolved before the second registration, so the check after it shows that a
  // pointer already handed out still leads to the same template.
  ASSERT_TRUE(chunk);
  content::RegisterTemplates();
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(engine::Prefab::Find(names[i]), before[i]) << names[i];
  EXPECT_EQ(chunk.get(), before[0]);
  // The finish dresses the last tile once, however often the templates are registered.
  engine::GameObject* tile = engine::Instantiate(*before[1]);
  ASSERT_NE(tile, nullptr);
  // Registering again must not add a second slot machine to the last tile's template, since that
  // would show up in each copy made from it.
  EXPECT_EQ(tile->GetComponentsInChildren<SlotMachine>(true).size(), 1u);
}

TEST(WorldBuild, ASavedCharacterOutsideTheListFallsBackToTheFirst) {
  GameHarness h;
  world_test::BootToLevel(h);
  // One value lies below the list, 3 and 99 lie past its end. The save itself is corrected to 0,
  // not just the player that is created.
  for (int bad : {-1, 3, 99}) {
    GameManager::saveData()->currentPlayer = bad;
    SceneRefs::levelController()->CreatePlayer(false);
    EXPECT_EQ(GameManager::saveData()->currentPlayer, 0) << bad;
    ASSERT_TRUE(SceneRefs::player());
    EXPECT_EQ(SceneRefs::player()->gameObject()->name, "Player_SWAT(Clone)");
    // The player stands 4 units before the launch point at 50.
    EXPECT_FLOAT_EQ(SceneRefs::player()->transform()->position().x, 46);
  }
}

}  // namespace
