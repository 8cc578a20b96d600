#include <gtest/gtest.h>

#include <cmath>

#include "WorldTestSupport.h"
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
    testing_support::LogCapture log;
    world_test::ReloadWithWorld(h, world);
    EXPECT_EQ(log.Count(engine::LogKind::Error), 0) << "world " << world;
    const float length = table[static_cast<size_t>(std::min(world, static_cast<int>(table.size())) - 1)].length;
    EXPECT_EQ(world_test::PlacedChunks().size(), static_cast<size_t>(std::floor(length / 13))) << world;
    EnvironmentConstructor* env = SceneRefs::levelController()->environment.get();
    // The opening piece, the rows of decorations and the copies under the strips and ground nodes.
    EXPECT_GT(env->transform()->childCount(), 10) << world;
    auto& sky = engine::RenderSettings::Current().skybox;
    ASSERT_TRUE(sky);
    EXPECT_TRUE(sky->GetTexture(engine::ShaderProperty::Tex)) << world;
  }
}

}  // namespace
