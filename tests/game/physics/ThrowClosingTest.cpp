#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/sequence/Sequences.h"
#include "game/core/GameEvents.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/UpgradesData.h"
#include "game/core/LevelController.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/physics/CraneLauncher.h"
#include "game/publishing/Kelvora.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIPanel.h"
#include "game/ui/screens/UISlotMachineReward.h"
#include "support/EventCounter.h"
#include "support/GameHarness.h"
#include "support/Panels.h"
#include "support/ScriptedPublisherLibrary.h"

using namespace game;
using testing_support::GameHarness;

namespace {

using testing_support::CloseWhenOpen;
using testing_support::PanelOpen;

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
    testing_support::EventCounter failedLevels(GameEvents::levelFailed());
    engine::Ref<LevelController> first = SceneRefs::levelController().get();
    ASSERT_TRUE(h.StepUntil([&] { return failedLevels > 0; }, 600));
    if (extra > 0) {
      EXPECT_TRUE(CloseWhenOpen(h, PanelType::SpawnShop));
    } else {
      h.Step(5);
      EXPECT_FALSE(PanelOpen(PanelType::SpawnShop));
    }
    EXPECT_TRUE(CloseWhenOpen(h, PanelType::Highscore));
    EXPECT_EQ(GameManager::saveData()->worldDistanceHighscore, static_cast<int>(std::nearbyint(minimum + extra)));
    ASSERT_TRUE(h.StepUntil([&] { return !first && SceneRefs::levelController(); }, 600));
    EXPECT_EQ(failedLevels, 1);
    EXPECT_EQ(GameManager::saveData()->level, 2);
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
  testing_support::EventCounter completed(GameEvents::levelCompleted());
  engine::Ref<LevelController> first = level;
  ASSERT_TRUE(h.StepUntil([] { return PanelOpen(PanelType::SlotMachineUnlock); }, 600));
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
}

namespace {

// Runs the world's finish as the prize claim does, through both screens, until the reload.
void RunFinish(GameHarness& h) {
  LevelController* level = SceneRefs::levelController().get();
  engine::Ref<LevelController> first = level;
  engine::StartSequence(level, level->BoxController()->Finish());
  EXPECT_TRUE(CloseWhenOpen(h, PanelType::Highscore));
  EXPECT_TRUE(CloseWhenOpen(h, PanelType::WorldCompleted));
  EXPECT_TRUE(h.StepUntil([&] { return !first && SceneRefs::levelController(); }, 600));
}

}  // namespace

// A trial weapon whose last round was this world hands slot 0 back to the gun it replaced.
TEST(ThrowClosing, FinishEndsARunOutTrialWeapon) {
  for (int rounds : {1, 3}) {
    GameHarness h;
    ASSERT_GE(h.StepUntilPlaying(), 0);
    SaveData* save = GameManager::saveData();
    save->cooldowns.trial_weapon_rounds = rounds;
    save->loadout = {9, 3};
    save->currentGun = 9;
    save->trialWeaponId = 9;
    save->selectGunAfterTrial = 5;
    RunFinish(h);
    const bool ended = rounds == 1;
    EXPECT_EQ(save->loadout, (std::vector<int>{ended ? 5 : 9, 3})) << rounds;
    EXPECT_EQ(save->currentGun, ended ? 5 : 9);
    EXPECT_EQ(save->selectGunAfterTrial, ended ? 0 : 5);
    EXPECT_EQ(save->trialWeaponId, ended ? 0 : 9);
    EXPECT_EQ(save->cooldowns.trial_weapon_rounds, ended ? -1 : rounds - 1);
  }
}

// A special world resets the cooldown; otherwise the cooldown ticks and, run out,
// schedules the next special world with the next box type (never below 2).
TEST(ThrowClosing, FinishSchedulesTheNextSpecialWorld) {
  struct Case {
    bool special;
    int cooldown, nextBoxType;
    bool nextSpecial;
    int expectedBoxType;
  } cases[] = {{true, 0, 4, false, 4}, {false, 3, 4, false, 4}, {false, 1, 4, true, 5}, {false, 1, 10, true, 2}};
  for (const Case& c : cases) {
    GameHarness h;
    ASSERT_GE(h.StepUntilPlaying(), 0);
    SaveData* save = GameManager::saveData();
    const int boxes = static_cast<int>(SceneRefs::gameResources()->Boxes.size());
    ASSERT_EQ(boxes, 11);
    save->nextLevelSpecial = c.special;
    save->cooldowns.special_level_cooldown = c.cooldown;
    save->nextBoxType = c.nextBoxType;
    RunFinish(h);
    EXPECT_EQ(save->nextLevelSpecial, c.nextSpecial) << c.cooldown << " " << c.nextBoxType;
    EXPECT_EQ(save->nextBoxType, c.expectedBoxType) << c.cooldown << " " << c.nextBoxType;
    if (c.special)
      EXPECT_EQ(save->cooldowns.special_level_cooldown, Kelvora::remoteConfig().show_special_level_cooldown);
    else
      EXPECT_EQ(save->cooldowns.special_level_cooldown, c.cooldown - 1);
  }
}

// From the remote rate-us world on, the first finish asks for a rating instead of an ad, once.
TEST(ThrowClosing, FinishAsksForARatingOnceFromTheRateUsWorld) {
  struct Case {
    int rateUsLevel;
    bool shownBefore, shown;
  } cases[] = {{1, false, true}, {2, false, false}, {1, true, true}};
  for (const Case& c : cases) {
    engine::ScriptedPublisherLibrary library;  // outlives the harness that is told to use it
    GameHarness h;
    ASSERT_GE(h.StepUntilPlaying(), 0);
    h.context().SetService<engine::PublisherLibrary>(&library);
    SaveData* save = GameManager::saveData();
    Kelvora::remoteConfig().rate_us_level = c.rateUsLevel;
    save->didShowRateUs = c.shownBefore;
    RunFinish(h);
    EXPECT_EQ(save->world, 2);
    EXPECT_EQ(save->didShowRateUs, c.shown) << c.rateUsLevel << c.shownBefore;
    // Asked only by this finish, and only when it had not been asked before.
    const size_t asked = c.shown && !c.shownBefore ? 1 : 0;
    EXPECT_EQ(library.CallsOf("showRatePopup").size(), asked) << c.rateUsLevel << c.shownBefore;
  }
}

// The drag upgrade slows the thrown box only while the remote switch is on.
TEST(ThrowClosing, LaunchDragComesFromTheUpgradeWhenSwitchedOn) {
  for (int enabled : {1, 0}) {
    GameHarness h;
    ASSERT_GE(h.StepUntilPlaying(), 0);
    Kelvora::remoteConfig().box_launch_drag_enabled = enabled;
    GameManager::saveData()->upgrades.IncreaseLevel(UpgradeType::Drag);
    BoxController* launcher = SceneRefs::levelController()->BoxController();
    engine::Rigidbody* body = launcher->GetBoxRigidbody();
    body->drag = 0.5f;
    launcher->Detach();
    const float upgraded = SceneRefs::upgradesData()->GetCurrentValue(UpgradeType::Drag);
    ASSERT_NE(upgraded, 0.5f);
    EXPECT_FLOAT_EQ(body->drag, enabled ? upgraded : 0.5f) << enabled;
  }
}

