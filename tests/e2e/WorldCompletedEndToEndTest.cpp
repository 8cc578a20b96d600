/*
 * Drives the whole game through a harness, from a box parked on the finish tiles to the
 * world-completed screen and on into the next world. Both tests detach the crane's box, hold it in
 * place, and step frames until an expected panel opens before pressing its button. The panels come
 * in a fixed order and each wait for one has a frame limit, so a missed step fails there instead
 * of hanging. One test follows the scene change inside a running game, the other a quit and a
 * second start on the same data folder.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Application.h"
#include "game/core/GameEvents.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/physics/CraneLauncher.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/screens/UIHighscore.h"
#include "game/ui/screens/UISlotMachineReward.h"
#include "game/ui/screens/UIWorldCompleted.h"
#include "support/GameHarness.h"
#include "support/Panels.h"

using namespace game;

namespace {
using testing_support::PanelOpen;
}  // namespace

// A box resting on the last tile: the slot machine pays a prize, its claim opens the
// level reward (titled with the completed world), whose claimed coins close it; the
// world-completed screen turns the hammers into coins, and Next starts world 2.
TEST(WorldCompletedEndToEnd, TheLastTileLeadsThroughThePrizeAndRewardsIntoTheNextWorld) {
  testing_support::GameHarness h;
  ASSERT_GE(h.StepUntilPlaying(), 0);
  SaveData* save = GameManager::saveData();
  save->hammers = 12;
  LevelController* level = SceneRefs::levelController().get();
  auto* crane = dynamic_cast<CraneLauncher*>(level->BoxController());
  ASSERT_NE(crane, nullptr);
  crane->Detach();
  engine::Rigidbody* body = crane->GetBoxRigidbody();
  // Gravity and contacts do not move a kinematic body, so the box stays where the next lines put
  // it.
  body->SetIsKinematic(true);
  const engine::Bounds finish = level->GetFinishBounds();
  body->SetPosition({finish.max().x - 8, 0.6f, 0});  // on the last tile, short of the machine
  // Tells the old level from its replacement: the last wait needs this reference to turn false,
  // because a live level controller alone would already be there before Next is pressed.
  engine::Ref<LevelController> first = level;

  ASSERT_TRUE(h.StepUntil([] { return PanelOpen(PanelType::SlotMachineUnlock); }, 900));
  EXPECT_EQ(level->currentFinishMultiplier, level->maxFinishMultiplier);
  const int coinsBefore = save->coins;
  UIController* ui = SceneRefs::uiController().get();
  ui->GetPanel<UISlotMachineReward>(PanelType::SlotMachineUnlock)->ClaimButton();

  ASSERT_TRUE(h.StepUntil([] { return PanelOpen(PanelType::Highscore); }, 120));
  auto* reward = ui->GetPanel<UIHighscore>(PanelType::Highscore);
  // The save moves on to world 2 before the reward is claimed, while the title still names the
  // level just finished.
  EXPECT_EQ(save->world, 2);
  EXPECT_EQ(reward->titleLevelText->text, "LEVEL 1");
  ASSERT_TRUE(h.StepUntil([&] { return reward->claimBtn->gameObject()->activeInHierarchy() &&
                                       reward->claimBtn->interactable(); }, 300));
  const int beforeClaim = save->coins;
  reward->claimBtn->Press();
  EXPECT_EQ(save->coins, beforeClaim + UIHighscore::RewardAmount(level->maxFinishMultiplier));
  ASSERT_TRUE(h.StepUntil([] { return PanelOpen(PanelType::WorldCompleted); }, 600));

  auto* completed = ui->GetPanel<UIWorldCompleted>(PanelType::WorldCompleted);
  ASSERT_TRUE(h.StepUntil([&] { return completed->nextShown; }, 900));
  // Seven of the 12 hammers have been turned into coins; the remaining 5 must also survive the
  // scene change below.
  EXPECT_EQ(save->hammers, 5);
  EXPECT_GT(save->coins, coinsBefore);
  completed->OnNext();
  ASSERT_TRUE(h.StepUntil([&] { return !first && SceneRefs::levelController(); }, 600));
  EXPECT_EQ(GameManager::saveData()->world, 2);
  EXPECT_EQ(GameManager::saveData()->hammers, 5);
}

// The player closes the game on "NEW WORLD!": the finished world and its coins are
// kept, so the next start is in the next world with them.
TEST(WorldCompletedEndToEnd, QuittingOnTheWorldCompletedScreenKeepsTheWorldAndItsCoins) {
  // Declared outside the inner block so that the folder outlives the first harness and the second
  // one can read what was saved there.
  testing_support::TempDir data;
  int coins = 0;
  {
    testing_support::GameHarness h(true, 1, data.path());
    ASSERT_GE(h.StepUntilPlaying(), 0);
    LevelController* level = SceneRefs::levelController().get();
    auto* crane = dynamic_cast<CraneLauncher*>(level->BoxController());
    ASSERT_NE(crane, nullptr);
    crane->Detach();
    engine::Rigidbody* body = crane->GetBoxRigidbody();
    body->SetIsKinematic(true);
    body->SetPosition({level->GetFinishBounds().min().x + 4, 0.6f, 0});  // on the first tile

    UIController* ui = SceneRefs::uiController().get();
    ASSERT_TRUE(h.StepUntil([] { return PanelOpen(PanelType::Highscore); }, 900));
    auto* reward = ui->GetPanel<UIHighscore>(PanelType::Highscore);
    ASSERT_TRUE(h.StepUntil([&] { return reward->claimBtn->gameObject()->activeInHierarchy() &&
                                         reward->claimBtn->interactable(); }, 300));
    reward->claimBtn->Press();
    ASSERT_TRUE(h.StepUntil([] { return PanelOpen(PanelType::WorldCompleted); }, 600));
    coins = GameManager::saveData()->coins;
    // With zero coins here, the final comparison could pass on a save that had kept nothing.
    ASSERT_GT(coins, 0);
    engine::Application::Quit();
    h.runtime().Run();
  }
  testing_support::GameHarness next(true, 1, data.path());
  ASSERT_GE(next.StepUntilPlaying(), 0);
  EXPECT_EQ(GameManager::saveData()->world, 2);
  EXPECT_EQ(GameManager::saveData()->coins, coins);
}
