// The desktop ad SDK's timing, stepped frame by frame on the real runtime.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/services/DesktopAdMediation.h"
#include "support/EngineHarness.h"

namespace {

using engine::AdKind;
using engine::DesktopAdMediation;

// Subscribes to the service's events and writes them into one log, each with its frame number, so
// the tests can compare order and timing together.
class DesktopAds : public ::testing::Test {
 protected:
  void SetUp() override {
    sdk_ = harness_.context().Find<DesktopAdMediation>();
    ASSERT_NE(sdk_, nullptr);
    // The desktop service must also be the one the game reaches through the general interface.
    ASSERT_EQ(static_cast<engine::AdMediation*>(sdk_), engine::AdMediation::Current());
    sdk_->onSdkInitialized += [this](const engine::AdSdkConfiguration&) { Log("init"); };
    sdk_->onRewardedAdLoaded += [this](const std::string&, const engine::AdInfo&) { Log("rew loaded"); };
    sdk_->onRewardedAdDisplayed += [this](const std::string&, const engine::AdInfo&) { Log("rew displayed"); };
    sdk_->onRewardedAdDisplayFailed += [this](const std::string&, const engine::AdError&, const engine::AdInfo&) {
      Log("rew displayFailed");
    };
    sdk_->onRewardedAdReceivedReward += [this](const std::string&, const engine::AdInfo& i) {
      // The network and placement are logged too, so the test can see that the placement given to
      // the show call comes back with the reward.
      Log("rew reward " + i.networkName + " " + i.placement);
    };
    sdk_->onRewardedAdHidden += [this](const std::string&, const engine::AdInfo&) { Log("rew hidden"); };
    sdk_->onInterstitialLoaded += [this](const std::string&, const engine::AdInfo&) { Log("int loaded"); };
    sdk_->onInterstitialLoadFailed += [this](const std::string&, const engine::AdError&) { Log("int loadFailed"); };
    sdk_->onInterstitialDisplayed += [this](const std::string&, const engine::AdInfo&) { Log("int displayed"); };
    sdk_->onInterstitialHidden += [this](const std::string&, const engine::AdInfo&) { Log("int hidden"); };
    sdk_->onBannerRevenuePaid += [this](const std::string&, const engine::AdInfo& i) { Log("banner paid " + i.placement); };
  }
  void Log(const std::string& what) { log_.push_back(std::to_string(engine::Time::frameCount()) + " " + what); }
  // Uses up frame 1 and clears the log, so that a test sees only the events it causes itself.
  void Initialise() {
    sdk_->InitializeSdk();
    harness_.Step();
    ASSERT_TRUE(sdk_->IsInitialized());
    log_.clear();
  }
  // Expects an initialised service. One second of loading passes here, and the loaded event is
  // dropped from the log.
  void LoadRewarded() {
    sdk_->LoadRewardedAd("rew");
    harness_.Step(60);
    ASSERT_TRUE(sdk_->IsRewardedAdReady("rew"));
    log_.clear();
  }

  testing_support::EngineHarness harness_;
  DesktopAdMediation* sdk_ = nullptr;
  std::vector<std::string> log_;
};

TEST_F(DesktopAds, InitialisesNextFrameAndLoadsAfterASecond) {
  sdk_->LoadInterstitial("int");  // before initialisation: fails
  sdk_->InitializeSdk();
  harness_.Step();
  EXPECT_TRUE(sdk_->IsInitialized());
  sdk_->LoadInterstitial("int");
  sdk_->LoadInterstitial("int");  // a load in progress is not doubled
  // The load was requested on frame 1, so frame 60 is one short of its 60 frames and the next
  // step, frame 61, completes it.
  harness_.Step(59);
  EXPECT_FALSE(sdk_->IsInterstitialReady("int"));
  harness_.Step();
  EXPECT_TRUE(sdk_->IsInterstitialReady("int"));
  // Readiness belongs to the kind of ad as well as to the unit id.
  EXPECT_FALSE(sdk_->IsRewardedAdReady("int"));
  // The early load is answered with a failure on the first frame, ahead of the init event, and the
  // doubled request gives a single loaded event.
  EXPECT_EQ(log_, (std::vector<std::string>{"1 int loadFailed", "1 init", "61 int loaded"}));
}

// Each load gets an answer, whatever else the same unit id is doing.
TEST_F(DesktopAds, EveryLoadIsAnswered) {
  Initialise();
  for (const char* id : {"", "shared"}) {
    SCOPED_TRACE(id);
    log_.clear();
    sdk_->LoadInterstitial(id);
    sdk_->LoadRewardedAd(id);  // the same id under the other kind, while the first loads
    harness_.Step(60);
    EXPECT_TRUE(sdk_->IsInterstitialReady(id));
    EXPECT_TRUE(sdk_->IsRewardedAdReady(id));
    sdk_->LoadRewardedAd(id);  // already ready: answered on the next frame
    harness_.Step();
    // Both first loads ended on the last of the 60 frames, one before the current frame.
    std::string at = std::to_string(engine::Time::frameCount() - 1);
    std::string now = std::to_string(engine::Time::frameCount());
    EXPECT_EQ(log_, (std::vector<std::string>{at + " int loaded", at + " rew loaded", now + " rew loaded"}));
    sdk_->ShowInterstitial(id, "p");  // spends the interstitial only
    EXPECT_TRUE(sdk_->IsRewardedAdReady(id));
    // Long enough for the shown interstitial to end by itself, so that the next id starts with no
    // ad on screen.
    harness_.Step(600);
  }
}

// The overlay is up as soon as the show call returns, but the displayed event comes one frame
// later. The ad lasts 10 s, so 180 and 420 frames bring it to its end at start + 600, where the
// reward is raised before the hidden event in the same frame.
TEST_F(DesktopAds, HeadlessRewardedRunsToTheEndThenRewardsAndCloses) {
  Initialise();
  LoadRewarded();
  int start = engine::Time::frameCount();
  sdk_->ShowRewardedAd("rew", "ad_rewarded_hammers");
  EXPECT_TRUE(sdk_->overlay().showing);
  EXPECT_EQ(sdk_->overlay().kind, AdKind::Rewarded);
  // Showing spends the loaded ad straight away, not when it closes.
  EXPECT_FALSE(sdk_->IsRewardedAdReady("rew"));
  harness_.Step(180);  // 3 s: the close button is up, the reward not yet earned
  EXPECT_TRUE(sdk_->overlay().closable);
  EXPECT_NEAR(sdk_->overlay().secondsLeft, 7.0, 1e-6);
  harness_.Step(420);
  EXPECT_FALSE(sdk_->overlay().showing);
  std::string end = std::to_string(start + 600);
  EXPECT_EQ(log_, (std::vector<std::string>{std::to_string(start + 1) + " rew displayed",
                                            end + " rew reward Desktop ad_rewarded_hammers", end + " rew hidden"}));
}

// The close button works after 3 s. At 60 frames Close is ignored; at 180 it ends the ad, 7 s
// before the reward would be due.
TEST_F(DesktopAds, ClosingARewardedAdEarlyForfeitsTheReward) {
  sdk_->SetInteractive(true);
  Initialise();
  LoadRewarded();
  sdk_->ShowRewardedAd("rew", "p");
  harness_.Step(60);
  sdk_->Close();  // not closable yet
  EXPECT_TRUE(sdk_->overlay().showing);
  harness_.Step(120);
  ASSERT_TRUE(sdk_->overlay().closable);
  sdk_->Close();
  EXPECT_FALSE(sdk_->overlay().showing);
  harness_.Step(600);
  // Displayed and hidden only: the 600 further frames bring no late reward. The assertion also
  // guards the index below.
  ASSERT_EQ(log_.size(), 2u);
  EXPECT_NE(log_[1].find("rew hidden"), std::string::npos);
}

// An interstitial lasts 5 s and, unlike a rewarded ad, cannot be closed before its end. After 299
// frames a sixtieth of a second is left, which rounds up to 1.
TEST_F(DesktopAds, InteractiveAdWaitsForTheCloseButton) {
  sdk_->SetInteractive(true);
  Initialise();
  sdk_->LoadInterstitial("int");
  harness_.Step(60);
  sdk_->ShowInterstitial("int", "ad_interstitial_next_level");
  harness_.Step(299);
  EXPECT_FALSE(sdk_->overlay().closable);
  EXPECT_EQ(static_cast<int>(std::ceil(sdk_->overlay().secondsLeft)), 1);
  // Without SetInteractive the ad would have closed itself at the end of its countdown; here it
  // stays until Close is called.
  harness_.Step(600);
  EXPECT_TRUE(sdk_->overlay().showing);
  EXPECT_TRUE(sdk_->overlay().closable);
  sdk_->Close();
  EXPECT_FALSE(sdk_->overlay().showing);
  // Cuts off the frame number and its space, as only the kind of the last event matters here.
  EXPECT_EQ(log_.back().substr(log_.back().find(' ') + 1), "int hidden");
}

TEST_F(DesktopAds, ShowingWhatIsNotReadyFailsToDisplay) {
  Initialise();
  sdk_->ShowRewardedAd("rew", "p");
  harness_.Step();
  EXPECT_FALSE(sdk_->overlay().showing);
  // The failure is reported on the frame after the call, not from inside it.
  EXPECT_EQ(log_, (std::vector<std::string>{std::to_string(engine::Time::frameCount()) + " rew displayFailed"}));
}

// The scale is 0 before initialisation, so a service running on scaled time would never finish the
// load that LoadRewarded asserts.
TEST_F(DesktopAds, AdsRunInRealTimeWhileTheGameIsPaused) {
  engine::Time::SetTimeScale(0);
  Initialise();
  LoadRewarded();
  EXPECT_TRUE(sdk_->IsRewardedAdReady("rew"));
}

TEST_F(DesktopAds, ShownBannerPaysAfterASecondAndAtEachRefresh) {
  Initialise();
  sdk_->ShowBanner("ban");  // not created: nothing
  EXPECT_EQ(sdk_->visibleBanner(), nullptr);
  sdk_->CreateBanner("ban", engine::BannerPosition::BottomCenter);
  sdk_->SetBannerBackgroundColor("ban", engine::Color(1, 1, 1, 1));
  sdk_->ShowBanner("ban");
  ASSERT_NE(sdk_->visibleBanner(), nullptr);
  EXPECT_EQ(sdk_->visibleBanner()->position, engine::BannerPosition::BottomCenter);
  // This is 31 s: the first payment falls after 1 s and the second 30 s later.
  harness_.Step(60 + 30 * 60);
  EXPECT_EQ(log_.size(), 2u);
  sdk_->HideBanner("ban");
  EXPECT_EQ(sdk_->visibleBanner(), nullptr);
  // A full minute, long enough for two more refreshes, yet a hidden banner earns nothing.
  harness_.Step(60 * 60);
  EXPECT_EQ(log_.size(), 2u);
  EXPECT_EQ(sdk_->GetAvailableMediatedNetworks().size(), 1u);
}

}  // namespace
