/*
 * Runs the booted game and checks its world content from three sides: template names, generated
 * track, and physics of a placed prefab. Each test builds its own GameHarness and must get through
 * BootToLevel first, because the SceneRefs lookups that follow read the level and resources of the
 * running scene. The world sweep then reloads the scene once per world within a single harness.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "WorldTestSupport.h"
#include "engine/core/Layers.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "game/core/EnvironmentConstructor.h"
#include "game/core/GameResources.h"
#include "game/core/SceneRefs.h"
#include "support/LogCapture.h"

using namespace game;
using testing_support::GameHarness;

namespace {

// Passing 0 as the position makes rfind test only the start of the name, so "Side_A" matches and
// "Old_Side_A" does not. Unresolved names outside these prefixes do not fail the template test.
bool IsWorldTemplate(const std::string& name) {
  for (const char* prefix : {"Chunk_", "Side_", "Ground_", "Start_", "Backdrop_", "Deco_", "Player_", "Gun_", "CraneLauncher"})
    if (name.rfind(prefix, 0) == 0) return true;
  return false;
}

TEST(WorldContent, EveryTemplateTheWorldTablesNameExists) {
  GameHarness h;
  world_test::BootToLevel(h);
  for (const std::string& name : SceneRefs::gameResources()->UnresolvedTemplates())
    EXPECT_FALSE(IsWorldTemplate(name)) << name;
}

TEST(WorldContent, EachWorldDressesItsTrackWithoutErrors) {
  GameHarness h;
  world_test::BootToLevel(h);
  const std::vector<World>& table = SceneRefs::gameResources()->worlds.data.worlds;
  for (int world = 1; world <= 8; ++world) {
    // Created anew for each world and ahead of the reload, so an error is charged to the world
    // whose rebuild logged it.
    testing_support::LogCapture log;
    world_test::ReloadWithWorld(h, world);
    EXPECT_EQ(log.Count(engine::LogKind::Error), 0) << "world " << world;
    // Worlds beyond the table use its last row: with 5 rows, world 8 reads index min(8, 5) - 1 =
    // 4.
    const float length = table[static_cast<size_t>(std::min(world, static_cast<int>(table.size())) - 1)].length;
    // One chunk per whole 13 units, the remainder left empty: a length of 100 gives floor(7.69) =
    // 7.
    EXPECT_EQ(world_test::PlacedChunks().size(), static_cast<size_t>(std::floor(length / 13))) << world;
    EnvironmentConstructor* env = SceneRefs::levelController()->environment.get();
    // The opening piece, the rows of decorations and the copies under the strips and ground nodes.
    EXPECT_GT(env->transform()->childCount(), 10) << world;
    auto& sky = engine::RenderSettings::Current().skybox;
    ASSERT_TRUE(sky);
    EXPECT_TRUE(sky->GetTexture(engine::ShaderProperty::Tex)) << world;
  }
}

// The crate stack across the middle of the road gives way to a box thrown into it
// at a good speed: before, it was a fixed wall that stopped every low throw dead.
TEST(WorldContent, ABoxThrownIntoTheCrateStackBurstsThroughIt) {
  GameHarness h;
  world_test::BootToLevel(h);
  const float x = SceneRefs::levelController()->initialStartOffset + 20;
  // Without the stack the box would cross an empty road and the final check would prove nothing,
  // so a failed spawn ends the test here.
  ASSERT_NE(engine::Instantiate(*engine::Prefab::Find("Chunk_CrateWall"), {x, 0, 0}, engine::IdentityQuaternion()),
            nullptr);
  engine::GameObject* box = engine::GameObject::Create("Box");
  box->SetLayer(engine::Layers::Box);
  box->AddComponent<engine::BoxCollider>()->SetSize({1.2f, 1.2f, 1.2f});
  auto* body = box->AddComponent<engine::Rigidbody>();
  body->SetMass(5);
  box->transform()->SetPosition({x - 4, 0.7f, 0});
  h.Step();
  body->SetVelocity({18, 0, 0});
  h.Step(120);
  // The box began at x - 4, so passing means it travelled more than 6 units, through the stack's
  // position and 2 beyond.
  EXPECT_GT(body->position().x, x + 2) << "stopped at " << body->position().x - x;
}

}  // namespace
