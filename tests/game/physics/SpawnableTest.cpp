#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/ObstaclePrefabs.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/physics/Mine.h"
#include "game/physics/ObstacleTestSupport.h"
#include "support/LogCapture.h"

using namespace game;
using namespace game::content;
using obstacle_test::Place;
using obstacle_test::TrackX;
using testing_support::GameHarness;

TEST(Spawnable, ExtentsOverlapUnlessTheyOnlyTouch) {
  struct Case {
    engine::Vector2 reference, other;
    float threshold;
    bool intersects;
  } cases[] = {
      {{0, 3}, {3, 6}, 1, false},       // the other starts where this ends
      {{0, 3}, {-3, 0}, 1, false},      // the other ends where this starts
      {{0, 10}, {2, 5}, 1, true},       // the other lies inside this
      {{2, 5}, {0, 10}, 1, true},       // the other covers this
      {{0, 3}, {2.8f, 6}, 1, true},     // a 0.2 overlap is below the threshold yet counts
      {{0, 3}, {-3, 0.2f}, 1, true},    // the same from the left
      {{0, 3}, {4, 6}, 1, false},       // apart
      {{0, 3}, {0, 3}, 1, true},        // the same extent
      {{0, 3}, {1, 2.5f}, 100, true},   // inside, whatever the threshold
  };
  for (const Case& c : cases)
    EXPECT_EQ(Spawnable::ExtentsIntersect(c.reference, c.other, c.threshold), c.intersects)
        << c.reference.x << ".." << c.reference.y << " vs " << c.other.x << ".." << c.other.y;
}

TEST(Spawnable, ExtentIsTheFrameWidthLessHalfAUnitOnEachSide) {
  GameHarness h;
  obstacle_test::Boot(h);
  const float x = TrackX(20);
  Spawnable* mine = Place(kMinePrefab, x);
  ASSERT_NE(mine, nullptr);
  ASSERT_NE(mine->GetFrameTransform(), nullptr);
  const float w = mine->GetFrameTransform()->GetComponent<engine::SpriteRenderer>()->size.x;
  const engine::Vector2 bounds = mine->GetXBoundsMinMax();
  EXPECT_FLOAT_EQ(bounds.x, x - (w - 0.5f));
  EXPECT_FLOAT_EQ(bounds.y, x + (w - 0.5f));
  EXPECT_EQ(mine->type, SpawnableType::Mine);
  EXPECT_NE(mine->bodyRenderer.get(), nullptr);

  // Anything else is measured by the last sprite among its children, by half its width.
  engine::GameObject* hologram = engine::GameObject::Create("Hologram");
  engine::GameObject* first = engine::GameObject::Create("Glow", hologram->transform());
  first->AddComponent<engine::SpriteRenderer>()->size = {40, 1};
  engine::GameObject* last = engine::GameObject::Create("Outline", hologram->transform());
  last->AddComponent<engine::SpriteRenderer>()->size = {2, 1};
  hologram->transform()->SetPosition({bounds.y + 0.9f, 0, 0});
  EXPECT_TRUE(mine->Intersects(hologram->transform()));
  hologram->transform()->SetPosition({bounds.y + 1.0f, 0, 0});
  EXPECT_FALSE(mine->Intersects(hologram->transform()));
  EXPECT_FALSE(mine->Intersects(engine::GameObject::Create("Nothing")->transform()));
  EXPECT_FALSE(mine->Intersects(nullptr));
}

TEST(Spawnable, PushesANewObstacleClearThenSavesAndCountsIt) {
  GameHarness h;
  obstacle_test::Boot(h);
  SaveData* save = GameManager::saveData();
  const float x = TrackX(30);
  const float far = 1000;

  // Rightwards while it is left of the highest x: it stops where the ends touch.
  Place(kMinePrefab, x);
  Spawnable* right = Place(kMinePrefab, x);
  right->CheckIntersectionAndMove(x - far, x + far, false, true);
  EXPECT_FLOAT_EQ(right->transform()->position().x, x + 3);
  ASSERT_EQ(save->spawns.worldSpawns.size(), 1u);
  EXPECT_EQ(save->spawns.worldSpawns[0].objectType, static_cast<int>(SpawnableType::Mine));
  EXPECT_FLOAT_EQ(save->spawns.worldSpawns[0].xPos, x + 3);
  EXPECT_EQ(save->spawns.GetSpawnCounter(SpawnableType::Mine), 1);

  // At or past the highest x it goes left from the first move; without saving nothing is stored.
  Spawnable* left = Place(kMinePrefab, x + 0.5f);
  left->CheckIntersectionAndMove(x - far, x, false, false);
  EXPECT_FLOAT_EQ(left->transform()->position().x, x - 4);
  EXPECT_EQ(save->spawns.worldSpawns.size(), 1u);
  EXPECT_EQ(save->spawns.GetSpawnCounter(SpawnableType::Mine), 1);
}

TEST(Spawnable, OncePushedLeftEveryLaterPushGoesLeft) {
  GameHarness h;
  obstacle_test::Boot(h);
  const float x = TrackX(30);
  Place(kMinePrefab, x);          // first sibling
  Place(kMinePrefab, x - 4);      // second sibling, just left of the first
  Spawnable* pushed = Place(kMinePrefab, x + 0.5f);
  // Pushed left past the first, it meets the second and keeps going left, though the
  // highest x is far to the right.
  pushed->CheckIntersectionAndMove(x - 1000, x + 1000, true, false);
  EXPECT_FLOAT_EQ(pushed->transform()->position().x, x - 7);
}

TEST(Spawnable, AnEndlessOverlapStopsAfterAThousandPushesAndGoesOn) {
  GameHarness h;
  obstacle_test::Boot(h);
  const float x = TrackX(30);
  Spawnable* giant = Place(kMinePrefab, x);
  giant->GetFrameTransform()->GetComponent<engine::SpriteRenderer>()->size.x = 100000;
  Spawnable* pushed = Place(kMinePrefab, x);
  testing_support::LogCapture log;
  pushed->CheckIntersectionAndMove(x - 1000, x + 1000, false, true);
  EXPECT_TRUE(log.Contains("Intersection while loop over 1000"));
  // Right until past the highest x, then left for the rest of the thousand.
  EXPECT_FLOAT_EQ(pushed->transform()->position().x, x + 501);
  EXPECT_EQ(GameManager::saveData()->spawns.worldSpawns.size(), 1u);  // saved all the same
}

TEST(Spawnable, RecordRemovalAndFrameTint) {
  GameHarness h;
  obstacle_test::Boot(h);
  SaveData* save = GameManager::saveData();
  const float x = TrackX(30);
  Spawnable* a = Place(kMinePrefab, x);
  Spawnable* b = Place(kConveyorPrefab, x + 10);
  save->spawns.SaveSpawn(b->GetDataToSave());
  save->spawns.SaveSpawn(a->GetDataToSave());
  ASSERT_EQ(save->spawns.worldSpawns.size(), 2u);
  EXPECT_EQ(save->spawns.worldSpawns[1].objectType, static_cast<int>(SpawnableType::Conveyor));
  EXPECT_FLOAT_EQ(save->spawns.worldSpawns[1].xPos, x + 10);
  b->RemoveFromSave();  // its sibling index is 1
  ASSERT_EQ(save->spawns.worldSpawns.size(), 1u);
  EXPECT_EQ(save->spawns.worldSpawns[0].objectType, static_cast<int>(SpawnableType::Mine));

  auto* frame = a->GetFrameTransform()->GetComponent<engine::SpriteRenderer>();
  frame->color = engine::Color(0.2f, 0.3f, 0.4f, 0.5f);
  a->DisplayIntersect();
  EXPECT_EQ(frame->color, engine::Color(1, 0, 0, 0.5f));
  a->HideIntersect();
  EXPECT_EQ(frame->color, engine::Color(1, 1, 1, 0.5f));
}

TEST(Spawnable, EveryTemplateIsAnObstacleOfItsTypeWithAFrame) {
  GameHarness h;
  obstacle_test::Boot(h);
  struct Case {
    const char* prefab;
    SpawnableType type;
  } cases[] = {{kMinePrefab, SpawnableType::Mine},
               {kConveyorPrefab, SpawnableType::Conveyor},
               {kRocketPrefab, SpawnableType::Rocket},
               {kDronePrefab, SpawnableType::Drone},
               {kTrampolinePrefab, SpawnableType::Trampoline}};
  float x = TrackX(20);
  for (const Case& c : cases) {
    Spawnable* s = Place(c.prefab, x += 15);
    ASSERT_NE(s, nullptr) << c.prefab;
    EXPECT_EQ(s->type, c.type) << c.prefab;
    ASSERT_NE(s->GetFrameTransform(), nullptr) << c.prefab;
    // The shop's hologram is the first child: it must carry the outline it is measured by.
    engine::Transform* model = s->transform()->GetChild(0);
    EXPECT_NE(model->gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true), nullptr) << c.prefab;
    EXPECT_EQ(s->gameObject()->layer(), kPlacedObstacleLayer) << c.prefab;
  }
}
