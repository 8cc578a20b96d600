#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameEvents.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/physics/CraneLauncher.h"
#include "game/publishing/Kelvora.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIPanel.h"
#include "game/ui/screens/UISlotMachineReward.h"
#include "support/GameHarness.h"

using namespace game;
using testing_support::GameHarness;

namespace {

bool Open(PanelType type) {
  UIController* ui = SceneRefs::uiController().get();
  UIPanel* panel = ui ? ui->GetPanel<UIPanel>(type) : nullptr;
  return panel && panel->gameObject()->activeInHierarchy();
}

// Releases the crane's box and parks it, still, at `at`.
CraneLauncher* ParkBox(GameHarness& h, const engine::Vector3& at) {
  EXPECT_GE(h.StepUntilPlaying(), 0);
  auto* crane = dynamic_cast<CraneLauncher*>(SceneRefs::levelController()->BoxController());
  if (!crane) return nullptr;
  crane->Detach();
  engine::Rigidbody* body = crane->GetBoxRigidbody();
  body->SetIsKinematic(true);
  body->SetPosition(at);
  return crane;
}

// Steps until the screen opens, then closes it.
bool CloseWhenOpen(GameHarness& h, PanelType type) {
  if (!h.StepUntil([type] { return Open(type); }, 600)) return false;
  SceneRefs::uiController()->Hide(type);
  return true;
}

}  // namespace

// A run that ends short: the level advances, the shop opens only strictly above the
// remote minimum, a new best opens the high-score screen, and the scene reloads.
TEST(ThrowClosing, ShortThrowShowsTheShopOnlyAboveTheMinimumAndReloadsAtTheNextLevel) {
  for (float extra : {0.0f, 0.5f}) {
    GameHarness h;
    EXPECT_GE(h.StepUntilPlaying(), 0);
    const float minimum = Kelvora::remoteConfig().min_throw_distance_to_spawn;
    const float x = SceneRefs::levelController()->BoxController()->transform()->position().x + minimum + extra;
    CraneLauncher* crane = ParkBox(h, {x, 0.6f, 0});
    ASSERT_NE(crane, nullptr);
    int failedLevels = 0;
    auto handle = GameEvents::levelFailed() += [&] { ++failedLevels; };
    engine::Ref<LevelController> first = SceneRefs::levelController().get();
    ASSERT_TRUE(h.StepUntil([&] { return failedLevels > 0; }, 600));
    if (extra > 0) {
      EXPECT_TRUE(CloseWhenOpen(h, PanelType::SpawnShop));
    } else {
      h.Step(5);
      EXPECT_FALSE(Open(PanelType::SpawnShop));
    }
    EXPECT_TRUE(CloseWhenOpen(h, PanelType::Highscore));
    EXPECT_EQ(GameManager::saveData()->worldDistanceHighscore, static_cast<int>(std::nearbyint(minimum + extra)));
    ASSERT_TRUE(h.StepUntil([&] { return !first && SceneRefs::levelController(); }, 600));
    EXPECT_EQ(failedLevels, 1);
    EXPECT_EQ(GameManager::saveData()->level, 2);
    GameEvents::levelFailed() -= handle;
  }
}

// A box resting on the last tile spins the slot machine; claiming its prize finishes the world.
TEST(ThrowClosing, LastMultiplierWaitsForThePrizeScreenThenFinishesTheWorld) {
  GameHarness h;
  EXPECT_GE(h.StepUntilPlaying(), 0);
  LevelController* level = SceneRefs::levelController().get();
  const engine::Vector3 centre = level->GetFinishBounds().center;
  CraneLauncher* crane = ParkBox(h, {centre.x, 0.6f, 0});
  ASSERT_NE(crane, nullptr);
  level->currentFinishMultiplier = level->maxFinishMultiplier;
  int completed = 0;
  auto handle = GameEvents::levelCompleted() += [&] { ++completed; };
  engine::Ref<LevelController> first = level;
  ASSERT_TRUE(h.StepUntil([] { return Open(PanelType::SlotMachineUnlock); }, 600));
  h.Step(60);
  EXPECT_EQ(completed, 0);  // waits for the prize
  auto* prize = SceneRefs::uiController()->GetPanel<UISlotMachineReward>(PanelType::SlotMachineUnlock);
  ASSERT_NE(prize, nullptr);
  prize->ClaimButton();  // claiming the prize goes on with the world
  EXPECT_TRUE(CloseWhenOpen(h, PanelType::Highscore));
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(CloseWhenOpen(h, PanelType::WorldCompleted));
  ASSERT_TRUE(h.StepUntil([&] { return !first && SceneRefs::levelController(); }, 600));
  EXPECT_EQ(GameManager::saveData()->world, 2);
  EXPECT_EQ(GameManager::saveData()->launch_count, 0);
  GameEvents::levelCompleted() -= handle;
}
