/*
 * Drives the interstitial, rewarded and banner handling of KelvoraAds against a scripted SDK and
 * checks the resulting calls, state flags, events and revenue. A typical test changes the script
 * map first, then calls StartAds, which hands the script to the SDK, starts with a config document
 * and waits for the first loads. From there the test moves game time forward, measured from
 * adsStartTime, and calls the Kelvora front. SDK answers are counted in steps after the call that
 * causes them, while waits and retries are counted in seconds.
 */
#include <map>

#include "engine/core/Time.h"
#include "engine/services/DesktopAdMediation.h"
#include "game/core/GameManager.h"
#include "game/publishing/KelvoraAds.h"
#include "PublishingFixture.h"
#include "support/KelvoraHold.h"

using namespace publishing_test;
using engine::AdCallback;
using engine::AdOperation;
using engine::AdStep;
using game::Kelvora;
using game::KelvoraAds;

namespace {

// The ids must match those written out in Document: one is compared with a recorded load call,
// another is used to mark an ad ready.
constexpr const char* kInterstitialUnit = "int-unit";
constexpr const char* kRewardedUnit = "rew-unit";
constexpr const char* kBannerUnit = "ban-unit";

class Ads : public PublishingTest {
 protected:
  void SetUp() override {
    PublishingTest::SetUp();
    // The defaults let loads and full-screen shows succeed. A test that needs a failure replaces
    // the entry of that operation before the script is applied.
    script[AdOperation::InitializeSdk] = {{AdStep(1, AdCallback::SdkInitialized)}};
    script[AdOperation::LoadInterstitial] = {{AdStep(1, AdCallback::InterstitialLoaded)}};
    script[AdOperation::LoadRewardedAd] = {{AdStep(1, AdCallback::RewardedLoaded)}};
    // The ad is displayed at step 1 and hidden at step 2, so the three steps that tests take after
    // a show cover all of it.
    script[AdOperation::ShowInterstitial] = {
        {AdStep(1, AdCallback::InterstitialDisplayed, 0.01, "NetA"), AdStep(2, AdCallback::InterstitialHidden)}};
    script[AdOperation::ShowRewardedAd] = {kFullRewarded};
  }

  // Each operation's reactions in order; the last one stays for later calls.
  std::map<AdOperation, std::vector<std::vector<engine::ScriptedAdStep>>> script;
  // The reward at step 2 comes before the close at step 3, and that order is what makes the action
  // receive true.
  const std::vector<engine::ScriptedAdStep> kFullRewarded{AdStep(1, AdCallback::RewardedDisplayed),
                                                          AdStep(2, AdCallback::RewardedReceivedReward, 0.02, "NetB"),
                                                          AdStep(3, AdCallback::RewardedHidden)};

  void ApplyScript() {
    // Each reaction gets its own On call: {{failed}, {loaded}} makes the first load fail and the
    // second succeed.
    for (auto& [op, reactions] : script)
      for (auto& steps : reactions) ads.On(op, steps);
  }

  // The argument is pasted between the braces of "internals", so it has to be a list of JSON
  // members without outer braces, such as "gdpr_enabled":false. Left empty, it gives an empty
  // object.
  static std::string Document(const std::string& internals = "") {
    return R"({"ad_internals":{"banner_id":"ban-unit","interstitial_id":"int-unit","rewarded_id":"rew-unit"},"internals":{)" +
           internals + "}}";
  }
  void StartAds(const std::string& internals = "") {
    ApplyScript();
    StartWithConfig(Document(internals));
    // The rewarded load is requested after the interstitial one, so once it is seen both requests
    // are out.
    ASSERT_TRUE(h->StepUntil([&] { return ads.CountCalls("LoadRewardedAd") > 0; }, 100));
    // Default loads are answered one step after the request, so two steps bring both answers in.
    h->Step(2);
  }
  // Steps until `seconds` of game time have passed since the ads started.
  void StepTo(double seconds) {
    float start = KelvoraAds::state().adsStartTime;
    // Time moves in whole frames, so the stop can fall slightly past the mark. Tests therefore
    // check on both sides of a limit with a margin, such as 29.5 and 30.5 for a limit of 30.
    h->StepUntil([&] { return engine::Time::time() - start >= seconds; }, 100000);
  }
  // Uses the same zero point as StepTo, so a result plus a wait, such as closedAt + 34, can be
  // passed straight back to it.
  float SinceStart() const { return engine::Time::time() - KelvoraAds::state().adsStartTime; }
};

TEST_F(Ads, StartsTheSdkWithItsKeyAndKeepsOneAdOfEachKindLoaded) {
  StartAds();
  EXPECT_EQ(ads.sdkKey(), "sdk-key");
  EXPECT_TRUE(KelvoraAds::gdprDone());
  EXPECT_EQ(ads.CountCalls("LoadInterstitial"), 1);
  // Two other calls are recorded before the interstitial load, so a change in the start-up order
  // moves this index.
  EXPECT_EQ(ads.calls()[2].adUnitId, kInterstitialUnit);
  EXPECT_TRUE(KelvoraAds::state().interstitialLoaded);
  EXPECT_TRUE(KelvoraAds::state().rewardedLoaded);
  // Both fetch events come before either loaded event, because the two loads are requested
  // together and answered a step later.
  auto names = EventNames();
  std::vector<std::string> expected{"app_start", "networks_info", "int_fetch", "rew_fetch", "int_loaded", "rew_loaded"};
  EXPECT_EQ(names, expected);
}

TEST_F(Ads, NetworksAreListedOneObjectEach) {
  ads.networks = {{"NetA", "1.2", "3.4"}, {"NetB", "5", "6"}};
  StartAds();
  // The context is text compared character for character, including the space after each colon and
  // comma.
  EXPECT_EQ(EventsNamed("networks_info")[0].record["context"],
            R"([{"network": "NetA", "AdapterVersion": "1.2", "SdkVersion": "3.4"},)"
            R"({"network": "NetB", "AdapterVersion": "5", "SdkVersion": "6"}])");
  // NetworksInfo reads the list when called, and no networks give an empty array, not an empty
  // string.
  ads.networks.clear();
  EXPECT_EQ(KelvoraAds::NetworksInfo(), "[]");
}

TEST_F(Ads, TheFirstInterstitialComesFortyFiveSecondsAfterTheStart) {
  StartAds();
  // The interstitial is already loaded by now, so only the time since the start can cause the
  // refusal.
  StepTo(44);
  EXPECT_FALSE(Kelvora::ShowInterstitial("ad_interstitial_next_level"));
  EXPECT_EQ(ads.CountCalls("ShowInterstitial"), 0);
  StepTo(45);
  bool closed = false;
  EXPECT_TRUE(Kelvora::ShowInterstitial("ad_interstitial_next_level", [&] { closed = true; }));
  h->Step(3);
  EXPECT_TRUE(closed);
  auto shown = EventsNamed("int_shown");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].record["placement"], "ad_interstitial_next_level");
  EXPECT_EQ(shown[0].record["context"], "ad_interstitial_next_level");
  EXPECT_EQ(shown[0].record["ad_network"], "NetA");
  EXPECT_DOUBLE_EQ(shown[0].record["revenue"].get<double>(), 0.01);
  ASSERT_EQ(attribution.revenue().size(), 1u);
  EXPECT_EQ(attribution.revenue()[0].currency, "USD");
  EXPECT_EQ(attribution.revenue()[0].network, "NetA");
  EXPECT_EQ(attribution.revenue()[0].source, engine::Attribution::kMediationRevenueSource);
  // The hidden callback reloads at once.
  EXPECT_EQ(ads.CountCalls("LoadInterstitial"), 2);
}

TEST_F(Ads, InterstitialsWaitThirtyFiveSecondsAfterOneAndFortyFiveAfterARewarded) {
  StartAds();
  StepTo(50);
  ASSERT_TRUE(Kelvora::ShowInterstitial("a"));
  h->Step(3);
  // Taken up to a frame or so after the actual close, since the ad hides at the second of the
  // three steps. The margins in the waits below absorb this.
  float closedAt = SinceStart();
  StepTo(closedAt + 34);
  EXPECT_FALSE(Kelvora::ShowInterstitial("a"));
  StepTo(closedAt + 35.1);
  ASSERT_TRUE(Kelvora::RewardedAvailable("r"));
  bool earned = false;
  Kelvora::ShowRewarded("r", [&](bool e) { earned = e; });
  h->Step(4);
  EXPECT_TRUE(earned);
  float rewardedClosedAt = SinceStart();
  // About 79 s have passed since the interstitial closed (35.1 + 44), far beyond its own 35 s
  // wait. The refusal can only come from the 45 s wait that the rewarded ad started.
  StepTo(rewardedClosedAt + 44);
  EXPECT_FALSE(Kelvora::ShowInterstitial("a"));
  StepTo(rewardedClosedAt + 45.1);
  EXPECT_TRUE(Kelvora::ShowInterstitial("a"));
}

TEST_F(Ads, ANotReadyInterstitialReportsNoFillToItsPlacement) {
  script[AdOperation::LoadInterstitial] = {{AdStep(1, AdCallback::InterstitialLoadFailed)}};
  StartAds();
  // Past the 45 s start wait, so the refusal is due to the missing ad and not to the time.
  StepTo(46);
  EXPECT_FALSE(Kelvora::ShowInterstitial("ad_interstitial_next_level"));
  auto nofill = EventsNamed("int_nofill");
  ASSERT_EQ(nofill.size(), 1u);
  EXPECT_EQ(nofill[0].record["placement"], "ad_interstitial_next_level");
  auto failed = EventsNamed("int_not_loaded");
  // Loads are retried after 30 s and this script fails each one, so there may be more than one
  // such event by now; only the first is examined.
  ASSERT_FALSE(failed.empty());
  EXPECT_EQ(failed[0].record["context"], "Error -1: scripted failure");
}

TEST_F(Ads, AFailedInterstitialLoadIsRetriedAfterThirtySeconds) {
  script[AdOperation::LoadInterstitial] = {{AdStep(1, AdCallback::InterstitialLoadFailed)},
                                           {AdStep(1, AdCallback::InterstitialLoaded)}};
  StartAds();
  ASSERT_EQ(ads.CountCalls("LoadInterstitial"), 1);
  // The failure came a step after the request, during StartAds, so this reading lies within a few
  // frames of it.
  float failedAt = SinceStart();
  StepTo(failedAt + 29.5);
  EXPECT_EQ(ads.CountCalls("LoadInterstitial"), 1);
  StepTo(failedAt + 30.5);
  EXPECT_EQ(ads.CountCalls("LoadInterstitial"), 2);
}

TEST_F(Ads, ARewardedRetryWithinThirtyFiveSecondsOfItsRequestIsSkipped) {
  script[AdOperation::LoadRewardedAd] = {{AdStep(1, AdCallback::RewardedLoadFailed)},
                                         {AdStep(1, AdCallback::RewardedLoaded)}};
  StartAds();
  ASSERT_EQ(ads.CountCalls("LoadRewardedAd"), 1);
  // Turns the absolute fetch time into seconds since the ads started, the measure StepTo expects.
  float requestedAt = KelvoraAds::state().lastRewardedFetchTime - KelvoraAds::state().adsStartTime;
  StepTo(requestedAt + 31);
  EXPECT_EQ(ads.CountCalls("LoadRewardedAd"), 1);  // the retry came 30 s after the failure: too soon
  EXPECT_FALSE(Kelvora::RewardedAvailable("r"));
  EXPECT_EQ(ads.CountCalls("LoadRewardedAd"), 1);
  // The gap is counted from the request, not from the failure. Asking for availability can itself
  // request a load: at 31 s the call leaves the count at 1, at 35.1 s it brings it to 2. It still
  // returns false then, as the answer comes a step later.
  StepTo(requestedAt + 35.1);
  EXPECT_FALSE(Kelvora::RewardedAvailable("r"));
  EXPECT_EQ(ads.CountCalls("LoadRewardedAd"), 2);
  h->Step(2);
  EXPECT_TRUE(Kelvora::RewardedAvailable("r"));
  EXPECT_EQ(ads.CountCalls("LoadRewardedAd"), 2);
}

// One row per ad kind, so that the same timeline can be checked for both in a single run.
struct UnansweredLoad {
  const char* kind;
  AdOperation load;
  const char* call;
  const char* failedEvent;
  AdCallback loadedCallback;
  // Pointers to members name the flag without binding it to an object, so s.*c.loading reads the
  // current value at each check.
  bool KelvoraAds::State::*loading;
  bool KelvoraAds::State::*loaded;
};

// A load the SDK never answers ends as a failure after 30 s, and the retry 30 s later loads again.
TEST_F(Ads, ALoadThatIsNeverAnsweredFailsAndIsRetried) {
  const UnansweredLoad cases[] = {
      {"interstitial", AdOperation::LoadInterstitial, "LoadInterstitial", "int_not_loaded", AdCallback::InterstitialLoaded,
       &KelvoraAds::State::interstitialLoading, &KelvoraAds::State::interstitialLoaded},
      {"rewarded", AdOperation::LoadRewardedAd, "LoadRewardedAd", "rew_not_loaded", AdCallback::RewardedLoaded,
       &KelvoraAds::State::rewardedLoading, &KelvoraAds::State::rewardedLoaded},
  };
  // The empty first reaction leaves the first load without any answer; the second load succeeds
  // after one step.
  for (const UnansweredLoad& c : cases) script[c.load] = {{}, {AdStep(1, c.loadedCallback)}};
  StartAds();
  // Kept as a reference because the flags are read again after each wait.
  const KelvoraAds::State& s = KelvoraAds::state();
  // Both kinds are asked for on the same frame.
  ASSERT_EQ(s.lastInterstitialFetchTime, s.lastRewardedFetchTime);
  // The equal fetch times let one starting point serve for both kinds.
  const float requestedAt = s.lastRewardedFetchTime - s.adsStartTime;
  StepTo(requestedAt + 29.5);
  for (const UnansweredLoad& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_TRUE(s.*c.loading);
    EXPECT_TRUE(EventsNamed(c.failedEvent).empty());
  }
  StepTo(requestedAt + 30.5);
  for (const UnansweredLoad& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_FALSE(s.*c.loading);
    auto failed = EventsNamed(c.failedEvent);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].record["context"], "Error -1001: The load got no answer");
    EXPECT_EQ(ads.CountCalls(c.call), 1);
  }
  // The load fails at 30 s and the retry follows 30 s later, at 60. For the rewarded kind this is
  // also more than 35 s after its request, so the retry is not skipped as it is after a quick
  // failure.
  StepTo(requestedAt + 60.5);
  h->Step(2);
  for (const UnansweredLoad& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(ads.CountCalls(c.call), 2);
    EXPECT_TRUE(s.*c.loaded);
  }
}

// The desktop stand-in under a configuration without ad unit ids: both kinds share the id "".
TEST_F(Ads, WithoutAdUnitIdsTheDesktopSdkStillLoadsBothKinds) {
  engine::DesktopAdMediation desktop;
  h->context().SetService<engine::AdMediation>(&desktop);
  // Puts the scripted SDK back when the test ends, even if an assertion returns early. It is
  // declared after the local desktop SDK and so destroyed before it, which keeps the context from
  // pointing at a dead object.
  struct Restore {
    engine::Context& context;
    engine::AdMediation* sdk;
    ~Restore() { context.SetService<engine::AdMediation>(sdk); }
  } restore{h->context(), &ads};
  StartWithConfig("{}");
  StepSeconds(3);
  EXPECT_TRUE(KelvoraAds::state().interstitialLoaded);
  EXPECT_TRUE(KelvoraAds::state().rewardedLoaded);
  EXPECT_FALSE(KelvoraAds::state().rewardedLoading);
  EXPECT_TRUE(Kelvora::RewardedAvailable("ad_rewarded_skip_level"));
}

TEST_F(Ads, TheRewardedActionTellsWhetherTheRewardCameBeforeTheClose) {
  // The second show closes without a reward callback, the case in which the action must receive
  // false.
  script[AdOperation::ShowRewardedAd] = {kFullRewarded, {AdStep(1, AdCallback::RewardedHidden)}};
  StartAds();
  std::vector<bool> results;
  Kelvora::ShowRewarded("ad_rewarded_skip_level", [&](bool e) { results.push_back(e); });
  h->Step(4);
  // The first show used up its ad, so the unit is marked ready by hand for the second one.
  ads.SetReady(kRewardedUnit, true);
  Kelvora::ShowRewarded("ad_rewarded_skip_level", [&](bool e) { results.push_back(e); });
  h->Step(2);
  // Two entries for two shows: the action runs once per show, at the close.
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
  auto shown = EventsNamed("rew_shown");
  // Only the first show delivered a paid reward; a bare close records no rew_shown.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].record["placement"], "ad_rewarded_skip_level");
  EXPECT_DOUBLE_EQ(shown[0].record["revenue"].get<double>(), 0.02);
}

TEST_F(Ads, ARewardedAdThatIsNotReadyIsNotShownAndItsActionNotCalled) {
  script[AdOperation::LoadRewardedAd] = {{AdStep(1, AdCallback::RewardedLoadFailed)}};
  StartAds();
  bool called = false;
  Kelvora::ShowRewarded("r", [&](bool) { called = true; });
  // Longer than the three steps of a full scripted show, so a late callback would be noticed.
  h->Step(5);
  EXPECT_FALSE(called);
  EXPECT_EQ(ads.CountCalls("ShowRewardedAd"), 0);
}

// The game's front: interstitials only from the remote minimum level on; a rewarded
// ad that is not ready is not shown and its callback never comes.
TEST_F(Ads, TheGamesInterstitialWaitsForTheMinimumLevel) {
  StartAds();
  // With the 45 s start wait over, only the level can hold the ad back. Level 2 is below the
  // minimum of 3, and level 3 shows that the minimum itself is allowed.
  StepTo(45);
  Kelvora::remoteConfig().interstitial_min_level = 3;
  game::GameManager::ShowInterstitial("ad_interstitial_next_level", 2);
  h->Step(3);
  EXPECT_EQ(ads.CountCalls("ShowInterstitial"), 0);
  game::GameManager::ShowInterstitial("ad_interstitial_next_level", 3);
  h->Step(3);
  EXPECT_EQ(ads.CountCalls("ShowInterstitial"), 1);
}

TEST_F(Ads, TheGamesRewardedCallsBackOnlyWhenAnAdWasReady) {
  // Returns how often the callback came, and whether it rewarded.
  auto show = [&](bool& rewarded) {
    // The callback captures this local by reference, so it must arrive before the lambda returns.
    // The six steps below leave room for the scripted show, which ends at its third.
    int calls = 0;
    game::GameManager::ShowRewarded("r", [&](bool r) {
      ++calls;
      rewarded = r;
    });
    h->Step(6);
    return calls;
  };
  script[AdOperation::LoadRewardedAd] = {{AdStep(1, AdCallback::RewardedLoadFailed)},
                                         {AdStep(1, AdCallback::RewardedLoaded)}};
  StartAds();
  bool rewarded = false;
  EXPECT_FALSE(game::GameManager::IsRewardedAvailable("r"));
  EXPECT_EQ(show(rewarded), 0);
  EXPECT_EQ(ads.CountCalls("ShowRewardedAd"), 0);
  // The failed load is retried; once an ad is in, the callback comes with the reward.
  ASSERT_TRUE(h->StepUntil([] { return game::GameManager::IsRewardedAvailable("r"); }, 4000));
  EXPECT_EQ(show(rewarded), 1);
  EXPECT_TRUE(rewarded);
}

TEST_F(Ads, ARewardedDisplayFailureLeavesTheActionUncalled) {
  script[AdOperation::ShowRewardedAd] = {{AdStep(1, AdCallback::RewardedDisplayFailed)}};
  StartAds();
  bool called = false;
  Kelvora::ShowRewarded("r", [&](bool) { called = true; });
  h->Step(5);
  EXPECT_FALSE(called);
  // A new load would be answered after one step, so the flag also shows that no replacement ad
  // came in during the five steps.
  EXPECT_FALSE(KelvoraAds::state().rewardedLoaded);
}

TEST_F(Ads, NoLoadIsAskedForBeforeTheCallbacksListen) {
  // The game may ask before the ads part has finished starting.
  ApplyScript();
  // The hold opens a gap in which the SDK has reported ready but Kelvora has not finished
  // starting. A load requested there could be answered with nobody listening.
  testing_support::HoldKelvoraInitialization(true);
  AnswerConfig(Document());
  Kelvora::Init();
  ASSERT_TRUE(h->StepUntil([] { return KelvoraAds::state().sdkInitialized; }, 100));
  EXPECT_FALSE(Kelvora::RewardedAvailable("r"));
  EXPECT_EQ(ads.CountCalls("LoadRewardedAd"), 0);
  testing_support::HoldKelvoraInitialization(false);
  // Exactly one load follows the release, so the early question caused no extra request.
  ASSERT_TRUE(h->StepUntil([&] { return ads.CountCalls("LoadRewardedAd") == 1; }, 20));
  h->Step(2);
  EXPECT_TRUE(KelvoraAds::state().rewardedLoaded);
}

TEST_F(Ads, DisabledKindsAreNeverLoadedAndADisabledBannerOnlyRecordsTheRequest) {
  ApplyScript();
  // The rewarded kind stays enabled, and its single load below proves that the ads part did start.
  StartWithConfig(Document(R"("interstitial_enabled":false,"banner_enabled":false)"));
  Kelvora::ShowBanner();
  StepSeconds(10);
  EXPECT_EQ(ads.CountCalls("LoadInterstitial"), 0);
  EXPECT_EQ(ads.CountCalls("LoadRewardedAd"), 1);
  EXPECT_EQ(ads.CountCalls("CreateBanner"), 0);
  EXPECT_TRUE(KelvoraAds::state().bannerRequested);
  EXPECT_TRUE(EventsNamed("banner_init").empty());
}

TEST_F(Ads, EachSceneLoadShowsTheBannerAgainButItsRevenueIsHeardOnce) {
  script[AdOperation::ShowBanner] = {{AdStep(2, AdCallback::BannerRevenuePaid, 0.003, "NetC")}};
  // The request is remembered and carried out once the SDK is up, which the first CreateBanner
  // call confirms.
  Kelvora::ShowBanner();  // the game scene, before the SDK is ready
  StartAds();
  // A banner is created only after a wait, and six seconds are enough to cover it.
  StepSeconds(6);
  EXPECT_EQ(ads.CountCalls("CreateBanner"), 1);
  Kelvora::ShowBanner();  // the next game scene
  StepSeconds(6);
  EXPECT_EQ(ads.CountCalls("CreateBanner"), 2);
  // Each banner pays once, two steps after ShowBanner, so two shows must yield two revenue events.
  // A listener added again on each scene load would raise that number.
  EXPECT_EQ(ads.CountCalls("ShowBanner"), 2);
  EXPECT_EQ(EventsNamed("banner_init").size(), 2u);
  auto shown = EventsNamed("banner_shown");
  ASSERT_EQ(shown.size(), 2u);  // one per paid impression, not one per listener
  EXPECT_EQ(shown[0].record["placement"], "banner");
  EXPECT_EQ(shown[0].record["ad_network"], "NetC");
  EXPECT_EQ(attribution.revenue().size(), 2u);
  Kelvora::HideBanner();
  EXPECT_EQ(ads.CountCalls("HideBanner"), 1);
  EXPECT_EQ(EventsNamed("banner_hide").size(), 1u);
}

TEST_F(Ads, AHideDuringTheBannerWaitCancelsIt) {
  StartAds();
  Kelvora::ShowBanner();
  StepSeconds(1);
  Kelvora::HideBanner();
  // Long enough for a banner to appear if the pending wait had survived the hide.
  StepSeconds(6);
  EXPECT_EQ(ads.CountCalls("CreateBanner"), 0);
}

TEST_F(Ads, WhereConsentAppliesButIsNotAskedTheSdkIsToldTheUserConsented) {
  // Built by hand because the delivery has to carry a consent state besides its callback.
  engine::AdDelivery init;
  init.callback = AdCallback::SdkInitialized;
  init.consentDialogState = engine::ConsentDialogState::Applies;
  script[AdOperation::InitializeSdk] = {{{1, init}}};
  StartAds(R"("gdpr_enabled":false)");
  EXPECT_TRUE(ads.HasUserConsent());
  EXPECT_TRUE(KelvoraAds::gdprDone());
  // Consent does apply here, so this flag stays false even though no popup was needed to finish
  // the consent step.
  EXPECT_FALSE(KelvoraAds::state().consentNotRequired);
}

TEST_F(Ads, TestAdsUseTheTestUnitForEveryKind) {
  // With test ads the front does not start the ads part; started by hand they use "testId".
  ApplyScript();
  StartWithConfig(R"({"ad_config":{"test_ads":true}})");
  KelvoraAds::Init();
  ASSERT_TRUE(h->StepUntil([&] { return ads.CountCalls("LoadRewardedAd") > 0; }, 100));
  EXPECT_EQ(KelvoraAds::state().bannerUnitId, "testId");
  // The wait above ends as soon as the rewarded load is recorded, so the last call is that load.
  EXPECT_EQ(ads.calls().back().adUnitId, "testId");
}

}  // namespace
