/*
 * Takes a rewarded-ad button through setup, press, reward, early close and hiding, against the
 * desktop ad service in a running game scene. Setup binds a placement and the two result
 * callbacks; from then on the button shows either its watch state or its waiting state, and a
 * countdown rechecks for an ad while it waits. Tests that need a loaded ad step the harness until
 * one is ready before they call Setup, since the state shown right after it depends on that.
 */
#include <gtest/gtest.h>

#include "engine/services/DesktopAdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/UiStyle.h"
#include "game/core/GameManager.h"
#include "game/core/SceneRefs.h"
#include "game/ui/framework/ButtonTimer.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/YoYoButton.h"
#include "game/ui/screens/WatchAdButton.h"
#include "support/GameHarness.h"

using namespace game;

namespace {

// The game scene with an ad button on its canvas; the desktop ads fill after
// about a second and a rewarded ad grants its reward after ten.
class WatchAd : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_GE(h.StepUntilPlaying(), 0);
    ads = h.context().Find<engine::DesktopAdMediation>();
    ASSERT_NE(ads, nullptr);
    button = UiStyle::AdButton(SceneRefs::uiController()->transform(), "AdOffer", "x3", {0.5f, 0.5f}, {0, 0},
                               {500, 160});
  }
  bool Ready() { return GameManager::IsRewardedAvailable("test"); }
  bool Interactable() { return button->GetComponent<engine::Button>()->interactable(); }
  ButtonTimer* Timer() { return button->GetComponentInChildren<ButtonTimer>(true); }

  // Owns the running game; the two pointers below refer into it and are never deleted here. The
  // test framework builds a new fixture for each test, so the counters start at 0 every time.
  testing_support::GameHarness h;
  engine::DesktopAdMediation* ads = nullptr;
  WatchAdButton* button = nullptr;
  int rewards = 0, fails = 0;
};

TEST_F(WatchAd, OnlyTheFirstSetupCounts) {
  EXPECT_TRUE(button->Setup("test", [this] { ++rewards; }, nullptr, 5));
  EXPECT_FALSE(button->Setup("other", [this] { rewards += 100; }, nullptr, 5));
  EXPECT_EQ(button->Placement(), "test");
}

TEST_F(WatchAd, AnEmptyPlacementIsNeverAvailableAndPressingDoesNothing) {
  // An ad is made ready for another placement first, so that the refusal below comes from the
  // empty placement and not from an ad that has yet to load.
  ASSERT_TRUE(h.StepUntil([&] { return Ready(); }, 600));
  button->Setup("", [this] { ++rewards; }, nullptr, 5);
  EXPECT_FALSE(button->IsAdAvailable());
  EXPECT_FALSE(button->_watchAd->activeSelf());
  EXPECT_TRUE(button->_waitForAd->activeSelf());
  button->OnClick();
  // Runs on long after the click, so an ad started by it would have time to show up.
  h.Step(900);
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(ads->overlay().showing);
}

TEST_F(WatchAd, ReadyAdPulsesAndAWatchedAdRewards) {
  ASSERT_TRUE(h.StepUntil([&] { return Ready(); }, 600));
  button->Setup("test", [this] { ++rewards; }, [this] { ++fails; }, 5);
  EXPECT_TRUE(button->_watchAd->activeSelf());
  EXPECT_FALSE(button->_waitForAd->activeSelf());
  EXPECT_TRUE(Interactable());
  EXPECT_TRUE(button->GetComponent<YoYoButton>()->playing);
  // The handler is gone once a tick has found an ad, so an empty onTick is the sign that the
  // countdown has ended.
  h.Step(31);
  EXPECT_FALSE(Timer()->onTick) << "the countdown stops at its first tick with an ad ready";
  button->GetComponent<engine::Button>()->Press();
  ASSERT_TRUE(h.StepUntil([&] { return rewards > 0; }, 1200));
  EXPECT_EQ(fails, 0);
}

TEST_F(WatchAd, AClosedAdFailsThenWaitsFromTenUntilTheNextAdLoads) {
  // Set before the press, because this test closes the ad itself instead of letting it run to its
  // reward.
  ads->SetInteractive(true);
  ASSERT_TRUE(h.StepUntil([&] { return Ready(); }, 600));
  button->Setup("test", [this] { ++rewards; }, [this] { ++fails; }, 5);
  button->GetComponent<engine::Button>()->Press();
  // Close is called only once the overlay allows it. The failure callback may come some frames
  // later, hence the second wait.
  ASSERT_TRUE(h.StepUntil([&] { return ads->overlay().closable; }, 600));
  ads->Close();
  ASSERT_TRUE(h.StepUntil([&] { return fails > 0; }, 60));
  EXPECT_EQ(rewards, 0);
  // The shown ad was used up: nothing is ready, so the wait shows and counts from 10.
  EXPECT_TRUE(button->_waitForAd->activeSelf());
  EXPECT_FALSE(Interactable());
  EXPECT_FALSE(button->GetComponent<YoYoButton>()->playing);
  // The wait restarts from 10, not from the 5 given to Setup. The tolerance leaves room for the
  // little time that may have run since the failure.
  EXPECT_NEAR(Timer()->remaining, 10.0f, 0.1f);
  // The countdown's ticks recheck: the next ad to load makes it pressable again.
  ASSERT_TRUE(h.StepUntil([&] { return button->_watchAd->activeSelf(); }, 4000));
  EXPECT_TRUE(Interactable());
  EXPECT_FALSE(Timer()->onTick);
}

TEST_F(WatchAd, HideStopsTheOfferAndShrinksIt) {
  ASSERT_TRUE(h.StepUntil([&] { return Ready(); }, 600));
  // Setup is given no callbacks here, as nothing is watched. Hiding blocks presses at once, while
  // the scale needs some frames to reach zero.
  button->Setup("test", nullptr, nullptr, 5);
  button->Hide();
  EXPECT_FALSE(Interactable());
  h.Step(30);
  EXPECT_NEAR(button->transform()->localScale().x, 0.0f, 1e-3f);
}

}  // namespace
