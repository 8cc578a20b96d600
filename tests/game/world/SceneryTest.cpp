#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "WorldTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "game/core/EnvironmentConstructor.h"
#include "game/core/GameResources.h"
#include "game/core/MTRandom.h"
#include "support/LogCapture.h"

using namespace game;
using testing_support::GameHarness;

namespace {

// A bare constructor dressing the current world, with its own strip and ground nodes.
struct Dresser {
  EnvironmentConstructor* env = nullptr;
  Dresser() {
    engine::GameObject* root = engine::GameObject::Create("TestEnvironment");
    env = root->AddComponent<EnvironmentConstructor>();
    env->leftSide = engine::GameObject::Create("L", root->transform())->transform();
    env->rightSide = engine::GameObject::Create("R", root->transform())->transform();
    env->envGround = engine::GameObject::Create("G", root->transform())->transform();
  }
  // Decorations placed: its children beyond the strip and ground nodes.
  int Placed() const { return env->transform()->childCount() - 3; }
};

// The current world's scenery record, emptied down to one decoration row.
WorldEnv& OneRowWorld(const Environment& row) {
  WorldInfo& info = SceneRefs::gameResources()->Levels.worlds.front();
  WorldEnv& e = info.worldEnvironment;
  e.initialChunks.clear();
  e.spaceForInitial = 0;
  e.environments = {row};
  return e;
}

Environment Row(engine::Vector2 window, engine::Vector2 gap) {
  Environment row;
  row.xRandomOffset = window;
  row.spacingRandom = gap;
  row.env = {PrefabRef("Deco_Tree"), PrefabRef(), PrefabRef("Deco_Rock")};
  return row;
}

// Draws `n` values from a fresh world-1 generator: the generator the dresser used
// must be exactly there.
bool DrewExactly(MTRandom& used, int n) {
  MTRandom reference(1);
  for (int i = 0; i < n; ++i) reference.NextUInt();
  return used.NextUInt() == reference.NextUInt();
}

}  // namespace

TEST(Scenery, ARowWhoseFirstWindowReachesTheEndPlacesNothingAndDrawsOnce) {
  GameHarness h;
  world_test::BootToLevel(h);
  OneRowWorld(Row({100, 100}, {1, 1}));
  SceneRefs::levelRandom() = std::make_shared<MTRandom>(1u);
  Dresser d;
  d.env->Setup(0, 100);
  EXPECT_EQ(d.Placed(), 0);
  EXPECT_TRUE(DrewExactly(*SceneRefs::levelRandom(), 1));
}

// Windows of 3 and gaps of 1 over a 60-long track (limit 40): windows end at 3, 7, …, 39;
// each decoration takes five draws after the first window's one, and no template
// repeats before the other was used.
TEST(Scenery, DecorationsStandOneToAWindowOnStepsOfAFiftiethAndSkipEmptyTemplates) {
  GameHarness h;
  world_test::BootToLevel(h);
  OneRowWorld(Row({3, 3}, {1, 1}));
  SceneRefs::levelRandom() = std::make_shared<MTRandom>(1u);
  Dresser d;
  d.env->Setup(0, 60);
  const int placed = d.Placed();
  EXPECT_EQ(placed, 10);
  EXPECT_TRUE(DrewExactly(*SceneRefs::levelRandom(), 1 + 5 * placed));
  std::string last;
  for (int i = 3; i < d.env->transform()->childCount(); ++i) {
    engine::Transform* t = d.env->transform()->GetChild(i);
    const float x = t->localPosition().x;
    const float window = static_cast<float>(i - 3) * 4;
    EXPECT_GE(x, window - 1e-4f);
    EXPECT_LE(x, window + 3 + 1e-4f);
    EXPECT_NEAR(x * 20, std::nearbyint(x * 20), 1e-3f);
    if ((i - 3) % 2 == 1) {
      EXPECT_NE(t->gameObject()->name, last);  // the pair is used up before a repeat
    }
    last = t->gameObject()->name;
  }
}

TEST(Scenery, ARowOfMoreThanAHundredStopsThereWithAnError) {
  GameHarness h;
  world_test::BootToLevel(h);
  OneRowWorld(Row({0.1f, 0.1f}, {0.05f, 0.05f}));
  SceneRefs::levelRandom() = std::make_shared<MTRandom>(1u);
  Dresser d;
  testing_support::LogCapture log;
  d.env->Setup(0, 500);
  EXPECT_EQ(d.Placed(), 100);
  EXPECT_EQ(log.Count(engine::LogKind::Error), 1);
}

TEST(Scenery, TheSkyTurnsAtTheWorldsSpeedEitherWayOrStandsStill) {
  for (float speed : {0.0f, -12.0f}) {
    GameHarness h;
    world_test::BootToLevel(h);
    WorldEnv& e = OneRowWorld(Row({100, 100}, {1, 1}));
    e.skyboxScrollSpeed = speed;
    SceneRefs::levelRandom() = std::make_shared<MTRandom>(1u);
    Dresser d;
    d.env->Setup(0, 100);
    h.Step(30);
    EXPECT_NEAR(d.env->skyboxRotation, speed * 0.5f, 1e-3f) << speed;
    EXPECT_EQ(engine::RenderSettings::Current().skybox, d.env->skyboxMaterial);
  }
}
