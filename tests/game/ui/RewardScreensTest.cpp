/*
 * Plays the two screens that pay coins after a throw, the highscore card and the world-completed
 * screen, inside a full game run frame by frame. Each test first sets the throw or the saved world
 * and hammers, then shows the panel, steps through its entrance and counting, and claims. Coins in
 * the save are compared with the amount before the screen opened, apart from the number on the
 * label, because payment happens at once while the label and the flying icons catch up later.
 * Several tests go on stepping after the claim to prove that nothing is paid twice.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/services/DesktopAdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/LevelController.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/publishing/Kelvora.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/screens/UIHighscore.h"
#include "game/ui/screens/UIWorldCompleted.h"
#include "game/content/bot/BotFinger.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/screens/WatchAdButton.h"
#include "support/GameHarness.h"

using namespace game;

namespace {

// An empty reference counts as not active, and so does an object whose parent is switched off.
bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }

// The game at its first level, with the reward screen's inputs set: the finish
// reached at `multiplier` (or not at all), the throw's distance and the level.
class RewardScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_GE(h.StepUntilPlaying(), 0);
    ui = SceneRefs::uiController().get();
    panel = ui->GetPanel<UIHighscore>(PanelType::Highscore);
    ASSERT_NE(panel, nullptr);
    ads = h.context().Find<engine::DesktopAdMediation>();
    save = GameManager::saveData();
  }
  // Call this before showing the panel. The 5 units either side of distanceToFinish decide whether
  // the finish counts as reached; `distance` is separate and feeds the shown best and the ad
  // offer.
  void Throw(float multiplier, bool reached, float distance, int level) {
    LevelController* lc = SceneRefs::levelController().get();
    lc->currentFinishMultiplier = multiplier;
    lc->currentDistanceThrown = reached ? lc->distanceToFinish + 5 : lc->distanceToFinish - 5;
    GameManager::lastThrowDistance() = distance;
    save->level = level;
  }
  // Opens the screen and waits for its claim buttons.
  void OpenAndCount() {
    ui->Show(PanelType::Highscore);
    // 150 frames, enough for the rows to come in and the count-up to end.
    h.Step(int(2.5f * 60));
  }
  std::string Reward() const { return panel->rewardValueText->text; }
  // True while the panel shows; a claim leaves it open until the coin icons have landed.
  bool Open() const { return panel->gameObject()->activeInHierarchy(); }

  testing_support::GameHarness h;
  UIController* ui = nullptr;
  UIHighscore* panel = nullptr;
  engine::DesktopAdMediation* ads = nullptr;
  SaveData* save = nullptr;
};

TEST_F(RewardScreen, TheRewardCountsUpWithTheMultiplierAndAPlainClaimPaysItAndCloses) {
  Throw(5, true, 10, 1);
  const int coins = save->coins;
  ui->Show(PanelType::Highscore);
  h.Step();
  // The label starts at the base reward of 10 and climbs to 10 * 5 = 50.
  EXPECT_EQ(Reward(), "+10");
  EXPECT_EQ(panel->multiplierText->text, "x5");
  EXPECT_TRUE(panel->multiplierText->enabled());
  h.Step(int(1.5f * 60));
  // Ninety-one frames in, the count must be under way but not finished; substr drops the leading
  // plus sign.
  const int during = std::stoi(Reward().substr(1));
  EXPECT_GT(during, 10);
  EXPECT_LT(during, 50);
  h.Step(60);
  EXPECT_EQ(Reward(), "+50");
  EXPECT_TRUE(Active(panel->claimBtn->gameObject()));
  EXPECT_FALSE(Active(panel->noThanks)) << "a short throw offers no ad";
  panel->claimBtn->Press();
  EXPECT_EQ(save->coins, coins + 50) << "saved at once";
  ASSERT_TRUE(h.StepUntil([&] { return !Open(); }, 600)) << "closes when the last coin lands";
}

TEST_F(RewardScreen, ANewBestShortOfTheFinishPaysTheBaseRewardUnderTheSavedWorld) {
  save->world = 3;
  Throw(1, false, 40, 1);
  const int coins = save->coins;
  ui->Show(PanelType::Highscore);
  h.Step();
  // No completed world was set on the panel, so the title takes the saved world, 3, and not the
  // level, 1.
  EXPECT_EQ(panel->titleLevelText->text, "LEVEL 3");
  EXPECT_EQ(panel->completedText->text, "NEW BEST!") << "nothing was completed";
  for (engine::Text* t : panel->completed->gameObject()->GetComponentsInChildren<engine::Text>(true))
    EXPECT_EQ(t->text, "NEW BEST!") << "no other words show on the row, not even in a shadow";
  EXPECT_FALSE(panel->multiplierText->enabled());
  EXPECT_EQ(Reward(), "+10");
  EXPECT_EQ(panel->highscoreText->text, "40 ft");
  EXPECT_FALSE(Active(panel->claimBtn->gameObject())) << "not on a card whose rows are still coming in";
  h.Step(int(0.7f * 60) + 1);
  EXPECT_TRUE(Active(panel->claimBtn->gameObject())) << "no count-up: the claim is offered with the rows";
  panel->Claim();
  EXPECT_EQ(save->coins, coins + 10);
}

TEST_F(RewardScreen, TheCompletedWorldSetByTheFinishTitlesTheScreen) {
  save->world = 5;
  // The saved world has already moved on when a world is finished, so the finish hands the panel
  // the completed one. The throw below stays short of the finish, so SetLevel alone brings up
  // "COMPLETED!".
  panel->SetLevel(4);
  Throw(1, false, 10, 1);
  ui->Show(PanelType::Highscore);
  h.Step();
  EXPECT_EQ(panel->titleLevelText->text, "LEVEL 4");
  EXPECT_EQ(panel->completedText->text, "COMPLETED!");
}

TEST_F(RewardScreen, TheAdClaimIsOfferedOnlyForLongThrowsLateEnough) {
  struct Case {
    float distance;
    int level;
    bool offered;
  } cases[] = {{25, 4, false}, {25.5f, 4, true}, {30, 3, false}, {30, 10, true}};
  // The distance must be more than 25, since 25 itself is refused, and level 3 is too early while
  // level 4 is enough.
  for (const Case& c : cases) {
    Throw(1, false, c.distance, c.level);
    EXPECT_EQ(UIHighscore::ShouldOfferAdClaim(), c.offered) << c.distance << " " << c.level;
  }
  EXPECT_EQ(UIHighscore::RewardAmount(2.5f), 25);
  // 10 * 1.25 is 12.5, which lies halfway between 12 and 13 and goes to the even 12.
  EXPECT_EQ(UIHighscore::RewardAmount(1.25f), 12) << "halves go to the even neighbour";
  // The plain reward for x5 is 50, and the ad pays five times that.
  EXPECT_EQ(UIHighscore::AdRewardAmount(5), 250);
}

TEST_F(RewardScreen, AWatchedAdPaysTheMultipliedRewardAndAFailedOneLeavesTheOffer) {
  // An interactive ad waits to be closed by hand, which lets the test leave it before its reward
  // is earned.
  ads->SetInteractive(true);
  Throw(5, true, 30, 4);
  const int coins = save->coins;
  OpenAndCount();
  EXPECT_FALSE(Active(panel->claimBtn->gameObject()));
  EXPECT_TRUE(Active(panel->noThanks));
  EXPECT_TRUE(panel->adClaimBtn->gameObject()->activeInHierarchy());
  EXPECT_EQ(panel->claimXText->text, "CLAIM x5");
  ASSERT_TRUE(h.StepUntil([&] { return panel->adClaimBtn->IsAdAvailable(); }, 900));

  // Closed early: no reward, the offer and the decline stay.
  panel->adClaimBtn->GetComponent<engine::Button>()->Press();
  ASSERT_TRUE(h.StepUntil([&] { return ads->overlay().closable; }, 900));
  ads->Close();
  h.Step(10);
  EXPECT_EQ(save->coins, coins);
  EXPECT_TRUE(Active(panel->noThanks));
  EXPECT_TRUE(panel->adClaimBtn->gameObject()->activeInHierarchy());
  EXPECT_TRUE(Open());

  // Watched to the end: five times the reward, counted up from the plain one.
  ads->SetInteractive(false);
  // The next ad loads once the ads' fetch interval has passed.
  ASSERT_TRUE(h.StepUntil([&] { return panel->adClaimBtn->GetComponent<engine::Button>()->interactable(); }, 60 * 60));
  panel->adClaimBtn->GetComponent<engine::Button>()->Press();
  ASSERT_TRUE(h.StepUntil([&] { return save->coins > coins; }, 1200));
  EXPECT_EQ(save->coins, coins + 250);
  h.Step();
  // One frame after payment the save already holds the full 250 while the label is still climbing
  // from 50.
  const int shown = std::stoi(Reward().substr(1));
  EXPECT_GE(shown, 50) << "counted up from the plain reward";
  EXPECT_LT(shown, 250);
  EXPECT_FALSE(Active(panel->noThanks));
  ASSERT_TRUE(h.StepUntil([&] { return Reward() == "+250"; }, 120));
  ASSERT_TRUE(h.StepUntil([&] { return !Open(); }, 600));
}

TEST_F(RewardScreen, DecliningTheAdClaimsThePlainReward) {
  Throw(2, true, 30, 4);
  const int coins = save->coins;
  OpenAndCount();
  panel->OnNoThanks();
  EXPECT_EQ(save->coins, coins + 20);
  EXPECT_FALSE(Active(panel->noThanks));
  // The ad button must go dead along with the decline, or a tap while the coins fly could claim a
  // second time.
  EXPECT_FALSE(panel->adClaimBtn->GetComponent<engine::Button>()->interactable());
  ASSERT_TRUE(h.StepUntil([&] { return !Open(); }, 600));
}

// From its first frame the card carries its reward, and no claim shows before the
// rows have come in: never an empty white card with a live CLAIM.
TEST_F(RewardScreen, TheCardsContentEntersWithItAndTheClaimComesAfterTheRows) {
  for (bool finish : {true, false}) {
    Throw(finish ? 5.0f : 1.0f, finish, 10, 1);
    // The first pass leaves the panel open and unclaimed; switching it off makes the next Show
    // play the entrance from its start.
    panel->gameObject()->SetActive(false);
    ui->Show(PanelType::Highscore);
    engine::Transform* card = panel->transform()->Find("Card");
    bool claimSeen = false;
    for (int frame = 1; frame <= 200 && !claimSeen; ++frame) {
      h.Step();
      const float cardScale = card->lossyScale().x;
      // The reward's world scale includes the card's own, so half the card's scale means the label
      // is at least half grown within it. Frames where the card is nearly a point are left out.
      if (cardScale > 0.05f) {
        EXPECT_GT(panel->rewardValueText->transform()->lossyScale().x, 0.5f * cardScale)
            << "frame " << frame << ": the reward grows with the card";
      }
      claimSeen = Active(panel->claimBtn->gameObject());
      if (!claimSeen) continue;
      // Reached only in the frame where the claim first appears, the earliest moment at which a
      // row could still be fading in.
      for (engine::RectTransform* row : {panel->world.get(), panel->completed.get(), panel->highscore.get()})
        EXPECT_FLOAT_EQ(row->GetComponent<engine::CanvasGroup>()->alpha, 1.0f)
            << "frame " << frame << ": " << row->gameObject()->name << " is in before the claim";
    }
    EXPECT_TRUE(claimSeen) << (finish ? "finish" : "new best");
  }
}

// A player who taps whatever the screen offers, from a chosen moment on and as
// fast as a finger can, at every stage of its life: before the count-up, during
// it and after it, with a rewarded ad ready or not. The reward is paid exactly
// once, and an ad that starts is the one that pays.
TEST(RewardScreenTaps, EveryTapFromOpeningToCloseClaimsOnceAndNoAdIsWatchedForNothing) {
  struct Case {
    int firstTap;    // frames after the screen opens
    bool finish;     // a completed world (count-up) or a new best short of it
    bool adReady;
    bool prefersAd;  // taps CLAIM x5 before NO THANKS
  } cases[] = {{1, true, false, false},   {1, true, true, false},    {1, true, true, true},
               {30, true, true, true},    {90, true, false, false},  {90, true, true, false},
               {90, true, true, true},    {200, true, false, false}, {200, true, true, false},
               {200, true, true, true},   {1, false, true, true},    {1, false, false, false}};
  for (const Case& c : cases) {
    const std::string name = "tap from frame " + std::to_string(c.firstTap) + (c.finish ? " finish" : " new best") +
                             (c.adReady ? " ad ready" : " no ad") + (c.prefersAd ? " prefers ad" : "");
    testing_support::GameHarness h;
    auto* ads = h.context().Find<engine::DesktopAdMediation>();
    ASSERT_NE(ads, nullptr);
    // Must be set before the game starts to play, because the first ads load during that time; so
    // long a load never ends within the test.
    if (!c.adReady) ads->timing.loadSeconds = 1e6;
    ASSERT_GE(h.StepUntilPlaying(), 0);
    h.Step(120);  // the first ads have loaded
    UIController* ui = SceneRefs::uiController().get();
    auto* panel = ui->GetPanel<UIHighscore>(PanelType::Highscore);
    SaveData* save = GameManager::saveData();
    LevelController* lc = SceneRefs::levelController().get();
    lc->currentFinishMultiplier = c.finish ? 5.0f : 1.0f;
    lc->currentDistanceThrown = c.finish ? lc->distanceToFinish + 5 : lc->distanceToFinish - 5;
    GameManager::lastThrowDistance() = 30;
    save->level = 4;  // far and late enough for the ad claim
    // Both amounts are worked out before opening, so the final payment can be matched to one of
    // them: for a finish at x5 they are 50 and 250.
    const int plain = UIHighscore::RewardAmount(lc->currentFinishMultiplier);
    const int watched = UIHighscore::AdRewardAmount(lc->currentFinishMultiplier);
    const int coins = save->coins;

    engine::Button* claim = panel->claimBtn.get();
    engine::Button* ad = panel->adClaimBtn->GetComponent<engine::Button>();
    engine::Button* decline = panel->noThanks->GetComponent<engine::Button>();
    // The finger tries the buttons in this order and stops at the first one that takes the tap.
    // Buttons that are hidden or dead are passed over, so one list serves every stage of the
    // screen.
    std::vector<engine::Button*> order = c.prefersAd ? std::vector{ad, decline, claim} : std::vector{claim, decline, ad};
    BotFinger finger;
    bool adShown = false;
    ui->Show(PanelType::Highscore);
    for (int frame = 1; frame < 60 * 25; ++frame) {
      h.Step();
      finger.Tick();
      // Remembered across frames, since the overlay is gone again by the time the payment is
      // checked.
      adShown = adShown || ads->overlay().showing;
      if (frame >= c.firstTap && finger.ready())
        for (engine::Button* b : order)
          if (finger.Tap(b)) break;
      // An ad may still be running when the panel is closed, so the loop goes on until both are
      // gone and a reward at the end of the ad is counted.
      if (!panel->gameObject()->activeSelf() && !ads->overlay().showing) break;
    }
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << name;
    const int paid = save->coins - coins;
    EXPECT_TRUE(paid == plain || paid == watched) << name << ": paid " << paid;
    if (adShown) {
      EXPECT_EQ(paid, watched) << name << ": an ad was watched";
    }
    if (!c.adReady) {
      EXPECT_EQ(paid, plain) << name;
    }
    if (c.adReady && c.prefersAd) {
      EXPECT_TRUE(adShown) << name << ": the offer came";
    }
    // Two more seconds give coins still in flight, or a late ad callback, the chance to pay again.
    h.Step(120);
    EXPECT_EQ(save->coins - coins, paid) << name << ": nothing paid late";
  }
}

// A screen closed part way through its entrance, again and again, comes back
// whole: the card at full size, the title in its place, and the bobbing claim
// button within its bob of where it was built.
TEST_F(RewardScreen, AnEntranceCutShortReplaysFromTheSamePlaces) {
  auto* claim = static_cast<engine::RectTransform*>(panel->claimBtn->transform());
  engine::Transform* card = panel->transform()->Find("Card");
  auto* ribbon = static_cast<engine::RectTransform*>(card->Find("Ribbon"));
  // Read before the first opening, so these are the places as built and not ones already shifted
  // by an animation.
  const engine::Vector2 claimAt = claim->anchoredPosition(), ribbonAt = ribbon->anchoredPosition();
  // The three lengths cut the entrance at different points, so that an offset left behind by any
  // of them would add up.
  for (int frames : {7, 13, 23}) {
    panel->gameObject()->SetActive(true);
    h.Step(frames);
    panel->gameObject()->SetActive(false);
  }
  panel->gameObject()->SetActive(true);
  h.Step(60);
  EXPECT_FLOAT_EQ(card->localScale().x, 1.0f);
  EXPECT_EQ(ribbon->anchoredPosition(), ribbonAt);
  // The button bobs up to 14 units above its place, so it is sampled over 40 frames; a single
  // frame could miss a shifted range.
  for (int i = 0; i < 40; ++i) {
    h.Step(1);
    EXPECT_GE(claim->anchoredPosition().y, claimAt.y - 0.01f);
    EXPECT_LE(claim->anchoredPosition().y, claimAt.y + 14.01f);
  }
}

// The world-completed screen, opened as the finish does: the saved world has
// already moved on to the next one.
class WorldCompletedScreen : public RewardScreen {
 protected:
  // Hides the base class's Open() query. `worldEntered` is the world after the completed one, so 2
  // shows the end of world 1. A failed assertion here leaves only this helper, not the calling
  // test.
  void Open(int worldEntered, int hammers) {
    save->world = worldEntered;
    save->hammers = hammers;
    completed = ui->GetPanel<UIWorldCompleted>(PanelType::WorldCompleted);
    ASSERT_NE(completed, nullptr);
    ui->Show(PanelType::WorldCompleted);
    h.Step();
  }
  UIWorldCompleted* completed = nullptr;
};

TEST_F(WorldCompletedScreen, HammersFlyIntoCoinsAndAreResetForTheNewWorld) {
  const int coins = save->coins;
  Open(2, 12);
  EXPECT_EQ(completed->worldText->text, "LEVEL 1");
  EXPECT_EQ(completed->levelText->text, "");
  EXPECT_EQ(completed->hammersValue->text, "x12");
  EXPECT_EQ(completed->coinsValue->text, "0");
  EXPECT_EQ(completed->unlockName->text, "DRONE UNLOCKED");
  EXPECT_TRUE(save->unlocks.spawnUnlocks.Find(SpawnableType::Drone));
  // The hammers drop to the new world's 5 when the conversion is paid, which makes that value the
  // sign that it has happened. Here each hammer is worth one coin, so 12 give 12.
  ASSERT_TRUE(h.StepUntil([&] { return save->hammers == 5; }, 900));
  EXPECT_EQ(completed->coinsValue->text, "x12");
  EXPECT_EQ(save->coins, coins + 12);
  EXPECT_FALSE(completed->nextShown);
  ASSERT_TRUE(h.StepUntil([&] { return completed->nextShown; }, 900)) << "the first coin pops Next";
  // The conversion is already paid, so Next may only close the screen.
  completed->OnNext();
  EXPECT_FALSE(completed->gameObject()->activeSelf());
  EXPECT_EQ(save->coins, coins + 12) << "paid once";
}

// A player who taps NEXT the moment it can be hit, hammers still in the air, gets
// the whole conversion, and the icons still landing pay nothing more.
TEST_F(WorldCompletedScreen, NextTappedAtOncePaysTheWholeConversionExactlyOnce) {
  const int coins = save->coins;
  Open(2, 12);
  engine::Button* next = nullptr;
  for (engine::Button* b : completed->gameObject()->GetComponentsInChildren<engine::Button>())
    if (b->gameObject()->name == "NextButton") next = b;
  BotFinger finger;
  // Next can be hit before nextShown is set, and this loop taps it in the first frame that accepts
  // it.
  ASSERT_TRUE(h.StepUntil([&] {
    finger.Tick();
    return finger.Tap(next);
  }, 60));
  ASSERT_TRUE(h.StepUntil([&] {
    finger.Tick();
    return !completed->gameObject()->activeSelf();
  }, 60));
  EXPECT_FALSE(completed->nextShown) << "left before the conversion ended";
  EXPECT_EQ(save->hammers, 5);
  EXPECT_EQ(save->coins, coins + 12);
  // Ten seconds cover the icons that were in the air when the screen closed.
  h.Step(600);
  EXPECT_EQ(save->hammers, 5);
  EXPECT_EQ(save->coins, coins + 12);
}

TEST_F(WorldCompletedScreen, EachLandingRoundsItsShareUpButTheFinalConversionRoundsTheWhole) {
  // Set before opening. Three hammers at 1.5 each land as 2 coins, so the label reaches x6, while
  // the save gets 3 * 1.5 = 4.5 rounded to 5. The label and the payment may differ by design of
  // these two roundings.
  Kelvora::remoteConfig().hammers_to_coins_multiplier = 1.5f;
  const int coins = save->coins;
  Open(2, 3);
  ASSERT_TRUE(h.StepUntil([&] { return save->hammers == 5; }, 900));
  EXPECT_EQ(completed->coinsValue->text, "x6");
  EXPECT_EQ(save->coins, coins + 5);
}

TEST_F(WorldCompletedScreen, WithoutHammersTheTransferRowIsHidden) {
  const int coins = save->coins;
  Open(2, 0);
  EXPECT_FALSE(completed->transfer->activeSelf());
  h.Step(240);
  // The reset to 5 belongs to the conversion, so with no hammers to convert the count stays at 0.
  EXPECT_EQ(save->hammers, 0);
  EXPECT_EQ(save->coins, coins);
  EXPECT_FALSE(completed->nextShown);
}

TEST_F(WorldCompletedScreen, TheWorldListWrapsIntoStagesAndTheLastUnlockIsComingSoon) {
  const auto& worlds = SceneRefs::gameResources()->Levels.worlds;
  ASSERT_EQ(worlds.size(), 8u);
  // Entering world 9 with 8 worlds in the list means one full pass is done: the stage becomes 2
  // and the icon is again that of the first world. No obstacle is left to unlock, so the
  // placeholder name and sprite appear.
  Open(static_cast<int>(worlds.size()) + 1, 0);
  EXPECT_EQ(completed->levelText->text, "STAGE 2");
  EXPECT_EQ(completed->worldIcon->sprite, engine::Sprites::Find(worlds.front().icon));
  EXPECT_EQ(completed->unlockName->text, "COMING SOON");
  EXPECT_EQ(completed->unlockIcon->sprite, completed->comingSoon);
}

// A pair holds the obstacle's number first and the world second. In the first table world 1
// matches three pairs and takes the earliest, 1, the Mine; world 2 matches [4,2] and gets 4, the
// Drone; world 4 matches none and gives Invalid. In [[3],[2,4]] the one-element entry is skipped
// and world 4 gets 2, the Conveyor. Text that is not JSON and an empty pair also give Invalid.
TEST(WorldUnlocks, TheFirstPairNamingTheWorldGivesItsObstacle) {
  testing_support::GameHarness h;
  ASSERT_GE(h.StepUntilPlaying(), 0);
  struct Case {
    const char* table;
    int world;
    SpawnableType expected;
  } cases[] = {{"[[1,1],[2,1],[3,1],[4,2],[5,3]]", 1, SpawnableType::Mine},
               {"[[1,1],[2,1],[3,1],[4,2],[5,3]]", 2, SpawnableType::Drone},
               {"[[1,1],[2,1],[3,1],[4,2],[5,3]]", 3, SpawnableType::Trampoline},
               {"[[1,1],[2,1],[3,1],[4,2],[5,3]]", 4, SpawnableType::Invalid},
               {"[[3],[2,4]]", 4, SpawnableType::Conveyor},
               {"not json", 1, SpawnableType::Invalid},
               {"[[]]", 1, SpawnableType::Invalid}};
  for (const Case& c : cases) {
    // The table is read on each call, so a new one takes effect without reloading the scene.
    Kelvora::remoteConfig().spawnable_unlocks = c.table;
    EXPECT_EQ(UIWorldCompleted::GetUnlockForWorld(c.world), c.expected) << c.table << " " << c.world;
  }
}

}  // namespace
