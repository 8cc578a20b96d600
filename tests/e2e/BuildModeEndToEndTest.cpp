#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "game/content/bot/AutoPlay.h"
#include "game/core/GameEvents.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/LevelController.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/physics/Spawnable.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/screens/UISpawnCell.h"
#include "game/ui/screens/UISpawnShop.h"
#include "game/ui/BuildModeFixture.h"
#include "support/GameHarness.h"

using namespace game;

namespace {

UISpawnShop* Shop() {
  UIController* ui = SceneRefs::uiController().get();
  return ui ? ui->GetPanel<UISpawnShop>(PanelType::SpawnShop) : nullptr;
}

bool ShopReady() {
  UISpawnShop* shop = Shop();
  return shop && shop->gameObject()->activeSelf() && shop->selectedCell && !shop->isPlacing;
}

int PlacedCount() {
  LevelController* level = SceneRefs::levelController().get();
  if (!level || !level->spawnablesHolder) return 0;
  int n = 0;
  for (engine::Transform* t : level->spawnablesHolder->children()) n += t->GetComponent<Spawnable>() ? 1 : 0;
  return n;
}

}  // namespace

// The bot throws; when build mode opens the player taps the build button with the
// hammers the throw paid; after the reload the obstacle stands on the track and
// the bot plays on through the next throw.
TEST(BuildModeEndToEnd, AThrowPaysHammersTheObstacleIsBuiltAndStaysForTheNextThrow) {
  testing_support::GameHarness h;
  ASSERT_GE(h.StepUntilPlaying(), 0);
  build_mode_test::RegisterStandIns();  // only for types the content has no template for
  std::vector<std::string> lines;
  AutoPlay bot(2, [&](const std::string& line) { lines.push_back(line); });
  GameManager::saveData()->hammers = 0;

  // Play until a throw long enough for build mode; shorter ones just reload.
  ASSERT_TRUE(h.StepUntil([&] {
    if (ShopReady()) return true;
    bot.Tick();
    return false;
  }, 60000)) << (lines.empty() ? "" : lines.back());
  UISpawnShop* shop = Shop();
  SaveData* save = GameManager::saveData();
  ASSERT_GT(save->hammers, 0) << "the throw pays its hammers";
  save->hammers += 100;  // enough for any offer
  GameEvents::hammersChanged().Invoke();
  shop->UpdateBuildButtons(shop->selectedCell.get());
  const SpawnableType type = shop->selectedCell->type;
  const float x = shop->holderPosition.x;
  shop->buildButton->Press();
  ASSERT_TRUE(shop->isPlacing);

  engine::Ref<LevelController> old = SceneRefs::levelController().get();
  ASSERT_TRUE(h.StepUntil([&] {
    bot.Tick();
    return !old && SceneRefs::levelController() && PlacedCount() > 0;
  }, 6000));
  ASSERT_EQ(save->spawns.worldSpawns.size(), 1u);
  EXPECT_EQ(save->spawns.worldSpawns[0].objectType, static_cast<int>(type));
  EXPECT_FLOAT_EQ(save->spawns.worldSpawns[0].xPos, x);
  EXPECT_EQ(PlacedCount(), 1);

  ASSERT_TRUE(h.StepUntil([&] {
    bot.Tick();
    return bot.done();
  }, 60000));
}
