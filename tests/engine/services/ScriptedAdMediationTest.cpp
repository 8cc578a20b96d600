// The scripted ad SDK delivers callbacks in any order on chosen frames, inside
// the real frame loop.
#include <gtest/gtest.h>

#include "support/ScriptedAdMediation.h"
#include "support/EngineHarness.h"
#include "support/LogCapture.h"

namespace {

using engine::AdCallback;
using engine::AdOperation;
using engine::AdStep;
using engine::ScriptedAdMediation;

// Writes each callback as "<frame> <name> <unit> <placement>".
class Recorder {
 public:
  // The handlers capture `this`, and the constructor keeps no subscription to remove later, so a
  // Recorder has to stay at the address where it was built for as long as the SDK can still
  // deliver.
  explicit Recorder(ScriptedAdMediation& sdk) : sdk_(sdk) {
    sdk.onSdkInitialized += [this](const engine::AdSdkConfiguration& c) {
      Add("init", c.consentDialogState == engine::ConsentDialogState::Applies ? "applies" : "n/a", "");
    };
    sdk.onRewardedAdLoaded += [this](const std::string& u, const engine::AdInfo& i) { Add("loaded", u, i.placement); };
    sdk.onRewardedAdLoadFailed += [this](const std::string& u, const engine::AdError& e) {
      Add("loadFailed", u, e.ToString());
    };
    sdk.onRewardedAdDisplayed += [this](const std::string& u, const engine::AdInfo& i) { Add("displayed", u, i.placement); };
    sdk.onRewardedAdDisplayFailed += [this](const std::string& u, const engine::AdError&, const engine::AdInfo& i) {
      Add("displayFailed", u, i.placement);
    };
    // Four characters of std::to_string are enough for the small revenues used here: 0.25 prints
    // as "0.250000" and is cut to "0.25".
    sdk.onRewardedAdReceivedReward += [this](const std::string& u, const engine::AdInfo& i) {
      Add("reward", u, i.placement + " " + i.networkName + " " + std::to_string(i.revenue).substr(0, 4));
    };
    sdk.onRewardedAdHidden += [this](const std::string& u, const engine::AdInfo& i) { Add("hidden", u, i.placement); };
    sdk.onInterstitialHidden += [this](const std::string& u, const engine::AdInfo& i) { Add("intHidden", u, i.placement); };
  }
  std::vector<std::string> lines;

 private:
  // The frame is read while the callback runs, so each line carries the delivery frame and not the
  // frame of the request. Empty parts add no space, which is why a load without a placement reads
  // "5 loaded rew-1".
  void Add(const std::string& name, const std::string& a, const std::string& b) {
    std::string line = std::to_string(sdk_.frame()) + " " + name;
    for (const std::string* part : {&a, &b})
      if (!part->empty()) line += " " + *part;
    lines.push_back(line);
  }
  ScriptedAdMediation& sdk_;
};

class ScriptedAds : public ::testing::Test {
 protected:
  void SetUp() override { harness_.context().SetService<engine::AdMediation>(&sdk_); }
  testing_support::EngineHarness harness_;
  ScriptedAdMediation sdk_;
  // Declared after sdk_ because members are built in declaration order, and the Recorder
  // subscribes to sdk_ in its constructor.
  Recorder rec_{sdk_};
};

// Each step's number counts frames from the call that triggers it. Init is called at frame 0 and
// answers at 2, the load called at 2 answers at 5, and the show called at 5 answers at 6, 9 and
// 10. The final Step(6) ends on frame 11, one past the last delivery, so nothing may be left
// pending.
TEST_F(ScriptedAds, RewardAfterHiddenArrivesInThatOrder) {
  engine::ScriptedAdStep init = AdStep(2, AdCallback::SdkInitialized);
  init.delivery.consentDialogState = engine::ConsentDialogState::Applies;
  sdk_.On(AdOperation::InitializeSdk, {init});
  sdk_.On(AdOperation::LoadRewardedAd, {AdStep(3, AdCallback::RewardedLoaded)});
  sdk_.On(AdOperation::ShowRewardedAd, {AdStep(1, AdCallback::RewardedDisplayed), AdStep(4, AdCallback::RewardedHidden),
                                        AdStep(5, AdCallback::RewardedReceivedReward, 0.25, "NetA")});
  sdk_.InitializeSdk();
  EXPECT_FALSE(sdk_.IsInitialized());
  harness_.Step(2);
  EXPECT_TRUE(sdk_.IsInitialized());
  sdk_.LoadRewardedAd("rew-1");
  EXPECT_FALSE(sdk_.IsRewardedAdReady("rew-1"));
  harness_.Step(3);
  EXPECT_TRUE(sdk_.IsRewardedAdReady("rew-1"));
  sdk_.ShowRewardedAd("rew-1", "ad_rewarded_skip_level");
  // The show call itself uses up the ready ad, before any displayed callback has come.
  EXPECT_FALSE(sdk_.IsRewardedAdReady("rew-1"));
  harness_.Step(6);
  EXPECT_EQ(rec_.lines, (std::vector<std::string>{
                            "2 init applies",
                            "5 loaded rew-1",
                            "6 displayed rew-1 ad_rewarded_skip_level",
                            "9 hidden rew-1 ad_rewarded_skip_level",
                            "10 reward rew-1 ad_rewarded_skip_level NetA 0.25",
                        }));
  EXPECT_EQ(sdk_.pending(), 0);
}

TEST_F(ScriptedAds, DisplayFailureAndQueuedReactions) {
  // The first load fails, every later one succeeds.
  sdk_.On(AdOperation::LoadRewardedAd, {AdStep(1, AdCallback::RewardedLoadFailed)});
  // Scripts for one operation form a queue: the first load takes the failing one, the second takes
  // this one, and the third finds no newer script and repeats it.
  sdk_.On(AdOperation::LoadRewardedAd, {AdStep(1, AdCallback::RewardedLoaded)});
  // A delay of 0 still waits for the frame loop: the show is called at frame 3 and the failure is
  // recorded at frame 4.
  sdk_.On(AdOperation::ShowRewardedAd, {AdStep(0, AdCallback::RewardedDisplayFailed)});
  for (int i = 0; i < 3; ++i) {
    sdk_.LoadRewardedAd("r");
    harness_.Step();
  }
  sdk_.ShowRewardedAd("r", "p");
  harness_.Step();
  EXPECT_EQ(rec_.lines, (std::vector<std::string>{"1 loadFailed r Error -1: scripted failure", "2 loaded r",
                                                  "3 loaded r", "4 displayFailed r p"}));
  EXPECT_FALSE(sdk_.IsRewardedAdReady("r"));
  EXPECT_EQ(sdk_.CountCalls("LoadRewardedAd"), 3);
}

TEST_F(ScriptedAds, UnscriptedOperationsNeverAnswer) {
  sdk_.InitializeSdk();
  sdk_.LoadRewardedAd("r");
  // Makes the interstitial ready without a load. It does not count as an SDK call, so the log
  // below holds three entries, with ShowInterstitial at index 2.
  sdk_.SetReady("i", true);
  sdk_.ShowInterstitial("i", "ad_interstitial_next_level");
  harness_.Step(600);
  EXPECT_TRUE(rec_.lines.empty());
  EXPECT_FALSE(sdk_.IsInitialized());
  // An ASSERT, because the lines below index the list and would read past its end if it were
  // shorter.
  ASSERT_EQ(sdk_.calls().size(), 3u);
  EXPECT_EQ(sdk_.calls()[2].method, "ShowInterstitial");
  EXPECT_EQ(sdk_.calls()[2].placement, "ad_interstitial_next_level");
}

TEST_F(ScriptedAds, CallbacksCallingBackQueueForLaterFrames) {
  // A hidden handler that reloads at once, as the publisher SDK does.
  sdk_.On(AdOperation::LoadInterstitial, {AdStep(2, AdCallback::InterstitialLoaded)});
  int loads = 0;
  sdk_.onInterstitialLoaded += [&](const std::string&, const engine::AdInfo&) { ++loads; };
  sdk_.onInterstitialHidden += [&](const std::string& u, const engine::AdInfo&) { sdk_.LoadInterstitial(u); };
  // Deliver queues a callback directly, with no operation or script behind it. Only the delivery
  // part of the step is passed on, so the frame comes from the first argument.
  sdk_.Deliver(1, AdStep(0, AdCallback::InterstitialHidden).delivery);
  harness_.Step();
  // The hidden callback arrives at frame 1 and its handler requests a load there. The script
  // answers two frames later, at frame 3, so one frame is too early and two more are enough.
  EXPECT_EQ(loads, 0);
  harness_.Step(2);
  EXPECT_EQ(loads, 1);
}

TEST_F(ScriptedAds, AThrowingListenerDoesNotStopTheNextCallback) {
  testing_support::LogCapture log;
  // The fixture's Recorder subscribed before this listener, so it has already noted the displayed
  // callback when the exception is thrown. The hidden line is the one that shows delivery went on.
  sdk_.onRewardedAdDisplayed += [](const std::string&, const engine::AdInfo&) { throw std::runtime_error("boom"); };
  sdk_.Deliver(1, AdStep(0, AdCallback::RewardedDisplayed).delivery);
  sdk_.Deliver(1, AdStep(0, AdCallback::RewardedHidden).delivery);
  harness_.Step();
  ASSERT_EQ(rec_.lines.size(), 2u);
  EXPECT_EQ(rec_.lines[1], "1 hidden");
  EXPECT_TRUE(log.Contains("boom"));
}

}  // namespace
