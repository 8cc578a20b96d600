/*
 * Runs ads as a state machine spread over coroutines and SDK callbacks that share one State of
 * flags and times. Init creates the object hosting the coroutines, and InitRoutine waits in turn
 * for remote config, the SDK, consent and the front before the first load. A load raises a loading
 * flag that the loaded, failed or timed-out path lowers. Showing uses up the ad, and its closing
 * calls the game back and asks for the next one.
 */
#include "game/publishing/KelvoraAds.h"

#include "engine/core/Context.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/sequence/Sequences.h"
#include "engine/services/AdMediation.h"
#include "engine/services/Attribution.h"
#include "game/publishing/GdprConsent.h"
#include "game/publishing/Kelvora.h"
#include "game/publishing/KelvoraConfig.h"
#include "game/publishing/KelvoraRemoteConfig.h"
#include "game/publishing/KelvoraSequenceHost.h"

namespace game {
namespace {
engine::AdMediation* Sdk() { return engine::AdMediation::Current(); }
const KelvoraGameInternals& Internals() { return KelvoraRemoteConfig::state().gameInternalSettings; }
constexpr float kBannerDelay = 5;
}  // namespace

KelvoraAds::State& KelvoraAds::state() { return engine::Context::Current().Require<State>(); }

float KelvoraAds::Now() { return engine::Time::time(); }

// Drops the sequence silently when the object or its host component is missing, so Init has to
// store the object before it starts InitRoutine.
void KelvoraAds::StartOnObject(engine::Sequence sequence) {
  engine::GameObject* go = state().object.get();
  if (auto* host = go ? go->GetComponent<KelvoraSequenceHost>() : nullptr)
    engine::StartSequence(*host, std::move(sequence));
}

void KelvoraAds::Init() {
  State& s = state();
  if (s.object) return;
  engine::GameObject* go = engine::GameObject::Create("[Ads]");
  engine::DontDestroyOnLoad(go);
  go->AddComponent<KelvoraSequenceHost>();
  s.object = go;
  // The start stamps all three times: the first interstitial comes 45 s after start at the earliest.
  s.adsStartTime = s.lastInterstitialTime = s.lastRewardedTime = Now();
  s.sdkKey = KelvoraConfig::sdkKey();
  if (KelvoraRemoteConfig::state().adsConfig.test_ads) {
    s.bannerUnitId = s.interstitialUnitId = s.rewardedUnitId = kTestUnitId;
  } else {
    const KelvoraAdsInternals& ids = KelvoraRemoteConfig::state().adsInternalSettings;
    s.bannerUnitId = ids.banner_id;
    s.interstitialUnitId = ids.interstitial_id;
    s.rewardedUnitId = ids.rewarded_id;
  }
  StartOnObject(InitRoutine());
}

// The order of the waits matters: nothing is loaded until the SDK is up, consent is settled and
// the front has started. Load calls made earlier return, since the listening flags are still down.
engine::Sequence KelvoraAds::InitRoutine() {
  co_await engine::Until([] { return KelvoraRemoteConfig::initialized(); });
  if (engine::AdMediation* sdk = Sdk()) {
    // Subscribed before InitializeSdk, so the answer that sets sdkInitialized cannot arrive
    // unheard.
    sdk->onSdkInitialized += [](const engine::AdSdkConfiguration& c) { OnSdkInitialized(c); };
    sdk->SetSdkKey(state().sdkKey);
    sdk->InitializeSdk();
  }
  co_await engine::Until([] { return state().sdkInitialized && Sdk() && Sdk()->IsInitialized(); });
  if (Internals().gdpr_enabled) {
    // Ends once GdprConsent reports consent or OnSdkInitialized has found that the question does
    // not apply.
    co_await engine::Until([] { return GdprConsent::IsConsentGiven() || state().consentNotRequired; });
  }
  state().gdprDone = true;
  co_await engine::Until([] { return Kelvora::initialized(); });
  SendNetworksInfo();
  if (Internals().interstitial_enabled) InitInterstitial();
  if (Internals().rewarded_enabled) InitRewarded();
  if (Internals().banner_enabled) {
    // Earlier ShowBanner calls only left bannerRequested set, so a waiting request is taken up
    // here.
    state().bannerEnabled = true;
    if (state().bannerRequested) ShowBanner();
  }
}

// Any dialog state other than Applies sets consentNotRequired, which lets InitRoutine pass its
// consent wait without a question.
void KelvoraAds::OnSdkInitialized(const engine::AdSdkConfiguration& configuration) {
  State& s = state();
  if (configuration.consentDialogState == engine::ConsentDialogState::Applies) {
    s.consentNotRequired = false;
    if (Internals().gdpr_enabled) {
      // Consent given in an earlier run still has to reach this run's SDK.
      if (GdprConsent::HasConsent()) {
        if (engine::AdMediation* sdk = Sdk()) sdk->SetHasUserConsent(true);
      }
      GdprConsent::RequestConsent();
    } else if (engine::AdMediation* sdk = Sdk()) {
      sdk->SetHasUserConsent(true);
    }
  } else {
    s.consentNotRequired = true;
  }
  s.sdkInitialized = true;
}

// Without an SDK or any networks the result is []. Two networks give two objects parted by one
// comma, because the first flag holds the comma back once.
std::string KelvoraAds::NetworksInfo() {
  std::string text = "[";
  engine::AdMediation* sdk = Sdk();
  bool first = true;
  // Names come from the SDK: written as JSON strings, so that none can break the record.
  auto quoted = [](const std::string& v) { return engine::json::Dump(engine::json::Json(v)); };
  for (const engine::MediatedNetwork& n : sdk ? sdk->GetAvailableMediatedNetworks() : std::vector<engine::MediatedNetwork>{}) {
    if (!first) text += ",";
    first = false;
    text += "{\"network\": " + quoted(n.name) + ", \"AdapterVersion\": " + quoted(n.adapterVersion) +
            ", \"SdkVersion\": " + quoted(n.sdkVersion) + "}";
  }
  return text + "]";
}

void KelvoraAds::SendNetworksInfo() { Kelvora::SendEvent("networks_info", NetworksInfo()); }

// The listening flag keeps the handlers from being added twice, which would double each event and
// revenue record. It goes up before the load at the end, which LoadInterstitial would otherwise
// refuse.
void KelvoraAds::InitInterstitial() {
  State& s = state();
  if (engine::AdMediation* sdk = Sdk(); sdk && !s.interstitialListening) {
    s.interstitialListening = true;
    sdk->onInterstitialLoaded += [](const std::string&, const engine::AdInfo&) { OnInterstitialLoaded(); };
    sdk->onInterstitialLoadFailed += [](const std::string&, const engine::AdError& e) { OnInterstitialLoadFailed(e); };
    sdk->onInterstitialDisplayFailed += [](const std::string&, const engine::AdError&, const engine::AdInfo&) {
      OnInterstitialDisplayFailed();
    };
    sdk->onInterstitialDisplayed += [](const std::string&, const engine::AdInfo& i) { OnInterstitialDisplayed(i); };
    sdk->onInterstitialHidden += [](const std::string&, const engine::AdInfo&) { OnInterstitialHidden(); };
  }
  LoadInterstitial();
}

void KelvoraAds::InitRewarded() {
  State& s = state();
  if (engine::AdMediation* sdk = Sdk(); sdk && !s.rewardedListening) {
    s.rewardedListening = true;
    sdk->onRewardedAdLoaded += [](const std::string&, const engine::AdInfo&) { OnRewardedLoaded(); };
    sdk->onRewardedAdLoadFailed += [](const std::string&, const engine::AdError& e) { OnRewardedLoadFailed(e); };
    sdk->onRewardedAdDisplayFailed += [](const std::string&, const engine::AdError&, const engine::AdInfo&) {
      OnRewardedDisplayFailed();
    };
    sdk->onRewardedAdReceivedReward += [](const std::string&, const engine::AdInfo& i) { OnRewardedReceivedReward(i); };
    sdk->onRewardedAdHidden += [](const std::string&, const engine::AdInfo&) { OnRewardedHidden(); };
  }
  LoadRewarded();
}

void KelvoraAds::LoadInterstitial() {
  State& s = state();
  engine::AdMediation* sdk = Sdk();
  // An answer to a load asked for before the callbacks listen would be lost.
  if (!sdk || !s.interstitialListening) return;
  float now = Now();
  // A fetch time of 0 means no request yet. The interval holds only while an ad is loaded or on
  // its way: with a loaded ad fetched at 100 s, a call at 120 s returns and one at 135 s fetches
  // again. After a failure both flags are down, so the retry 30 s later is not held back.
  if ((s.interstitialLoaded || s.interstitialLoading) && now - s.lastInterstitialFetchTime < s.fetchInterval &&
      s.lastInterstitialFetchTime != 0)
    return;
  s.lastInterstitialFetchTime = now;
  s.interstitialLoading = true;
  Kelvora::SendAdEvent("int_fetch", "", "");
  sdk->LoadInterstitial(s.interstitialUnitId);
  StartOnObject(InterstitialLoadTimeoutRoutine(now));
}

void KelvoraAds::LoadRewarded() {
  State& s = state();
  engine::AdMediation* sdk = Sdk();
  // A load asked for before the callbacks listen would leave `rewardedLoading` set for ever.
  if (!sdk || !s.rewardedListening) return;
  // Stricter than for interstitials: a loaded or pending ad blocks a new request however old it
  // is, and the interval below holds even with both flags down. After a fetch at 100 s, calls
  // before 135 s return.
  if (s.rewardedLoaded || s.rewardedLoading) return;
  float now = Now();
  if (now - s.lastRewardedFetchTime < s.fetchInterval && s.lastRewardedFetchTime != 0) return;
  Kelvora::SendAdEvent("rew_fetch", "", "");
  s.lastRewardedFetchTime = now;
  s.rewardedLoading = true;
  sdk->LoadRewardedAd(s.rewardedUnitId);
  StartOnObject(RewardedLoadTimeoutRoutine(now));
}

// More than a query: when no ad is ready it also asks for one, and LoadInterstitial's own checks
// keep frequent calls from piling up requests.
bool KelvoraAds::InterstitialAvailable() {
  engine::AdMediation* sdk = Sdk();
  if (!state().sdkInitialized || !sdk) return false;
  bool ready = sdk->IsInterstitialReady(state().interstitialUnitId);
  if (!ready) LoadInterstitial();
  return ready;
}

bool KelvoraAds::RewardedReady() {
  engine::AdMediation* sdk = Sdk();
  if (!state().sdkInitialized || !sdk) return false;
  bool ready = sdk->IsRewardedAdReady(state().rewardedUnitId);
  if (!ready) LoadRewarded();
  return ready;
}

bool KelvoraAds::RewardedAvailable(const std::string&) { return RewardedReady(); }

// True means the SDK was asked to show, and onClosed then waits for OnInterstitialHidden; on false
// it is dropped uncalled. The pacing tests come before the availability test, so a call made too
// early neither sends int_nofill nor starts a load.
bool KelvoraAds::ShowInterstitial(const std::string& placement, std::function<void()> onClosed) {
  State& s = state();
  float now = Now();
  if (!s.sdkInitialized) return false;
  if (now - s.lastInterstitialTime < s.interstitialInterval) return false;
  // Counts from the closing of the last rewarded ad: closed at 300 s, it holds interstitials back
  // until 345 s, even if the 35 s interval has passed.
  if (now - s.lastRewardedTime < s.interstitialAfterRewarded) return false;
  if (now - s.adsStartTime < s.interstitialStartDelay) return false;
  if (!InterstitialAvailable()) {
    Kelvora::SendAdEvent("int_nofill", placement, placement);
    return false;
  }
  s.onInterstitialClosed = std::move(onClosed);
  s.interstitialPlacement = placement;
  Kelvora::SendAdEvent("int_start", placement, placement);
  // Lowered so that the load asked for on closing is not held back by the fetch interval.
  s.interstitialLoaded = false;
  if (engine::AdMediation* sdk = Sdk()) sdk->ShowInterstitial(s.interstitialUnitId, placement);
  s.lastInterstitialTime = Now();
  return true;
}

// With the SDK not up or no ad ready, the action is neither stored nor called. Otherwise it waits
// for OnRewardedHidden, which passes it the earned flag.
void KelvoraAds::ShowRewarded(const std::string& placement, std::function<void(bool)> action) {
  if (!state().sdkInitialized || !RewardedReady()) return;
  State& s = state();
  s.rewardedPlacement = placement;
  Kelvora::SendAdEvent("rew_start", placement, placement);
  // Cleared for each showing, so a reward from the previous ad cannot count for this one.
  s.rewardEarned = false;
  s.rewardedLoaded = false;
  s.onRewardedClosed = std::move(action);
  if (engine::AdMediation* sdk = Sdk()) sdk->ShowRewardedAd(s.rewardedUnitId, placement);
  s.lastRewardedTime = Now();
}

// Sends the amount as it came, labelled USD, with no conversion.
void KelvoraAds::TrackAdRevenue(const engine::AdInfo& info) {
  engine::Attribution* attribution = engine::Attribution::Current();
  if (!attribution) return;
  engine::AdRevenueRecord record;
  record.source = engine::Attribution::kMediationRevenueSource;
  record.revenue = info.revenue;
  record.currency = "USD";
  record.network = info.networkName;
  record.placement = info.placement;
  attribution->TrackAdRevenue(record);
}

void KelvoraAds::OnInterstitialLoaded() {
  State& s = state();
  s.interstitialLoaded = true;
  s.interstitialLoading = false;
  Kelvora::SendAdEvent("int_loaded", "", "");
}

// Reached from the SDK's failure callback and from the timeout routine, so a silent request takes
// the same path to a retry as a refused one.
void KelvoraAds::OnInterstitialLoadFailed(const engine::AdError& error) {
  State& s = state();
  s.interstitialLoaded = s.interstitialLoading = false;
  Kelvora::SendAdEvent("int_not_loaded", "", error.ToString());
  s.interstitialPlacement = "";
  StartOnObject(RetryInterstitialRoutine());
}

void KelvoraAds::OnInterstitialDisplayFailed() {
  State& s = state();
  s.interstitialLoaded = s.interstitialLoading = false;
  LoadInterstitial();
}

void KelvoraAds::OnInterstitialDisplayed(const engine::AdInfo& info) {
  State& s = state();
  // Replaces the time stamped when the show was asked for. OnInterstitialHidden moves it on again,
  // so the interval ends up counted from the closing.
  s.lastInterstitialTime = Now();
  Kelvora::SendAdEvent("int_shown", s.interstitialPlacement, info.networkName, info.revenue, s.interstitialPlacement);
  TrackAdRevenue(info);
}

void KelvoraAds::OnInterstitialHidden() {
  State& s = state();
  // Taken out before the call, so a new callback stored while this one runs is not wiped
  // afterwards.
  std::function<void()> closed = std::move(s.onInterstitialClosed);
  s.onInterstitialClosed = nullptr;
  if (closed) closed();
  state().lastInterstitialTime = Now();
  LoadInterstitial();
}

void KelvoraAds::OnRewardedLoaded() {
  State& s = state();
  s.rewardedLoaded = true;
  s.rewardedLoading = false;
  Kelvora::SendAdEvent("rew_loaded", "", "");
}

void KelvoraAds::OnRewardedLoadFailed(const engine::AdError& error) {
  State& s = state();
  s.rewardedLoaded = s.rewardedLoading = false;
  Kelvora::SendAdEvent("rew_not_loaded", "", error.ToString());
  s.rewardedPlacement = "";
  StartOnObject(RetryRewardedRoutine());
}

void KelvoraAds::OnRewardedDisplayFailed() { state().rewardedLoaded = false; }

// The shown event and the revenue go out with the reward, not at display. OnRewardedHidden reads
// rewardEarned, so a reward counts only if it arrives before the closing.
void KelvoraAds::OnRewardedReceivedReward(const engine::AdInfo& info) {
  State& s = state();
  s.rewardEarned = true;
  Kelvora::SendAdEvent("rew_shown", s.rewardedPlacement, info.networkName, info.revenue, s.rewardedPlacement);
  TrackAdRevenue(info);
}

void KelvoraAds::OnRewardedHidden() {
  State& s = state();
  std::function<void(bool)> closed = std::move(s.onRewardedClosed);
  s.onRewardedClosed = nullptr;
  if (closed) closed(s.rewardEarned);
  state().lastRewardedTime = Now();
  LoadRewarded();
}

engine::Sequence KelvoraAds::RetryInterstitialRoutine() {
  co_await engine::Seconds(state().retryDelay);
  LoadInterstitial();
}

engine::Sequence KelvoraAds::RetryRewardedRoutine() {
  co_await engine::Seconds(state().retryDelay);
  LoadRewarded();
}

// Ends only the request it was started for: a later request has its own.
engine::Sequence KelvoraAds::InterstitialLoadTimeoutRoutine(float requestedAt) {
  co_await engine::Seconds(state().loadTimeout);
  const State& s = state();
  // A request made at 100 s and answered at 105 s finds the loading flag down at 130 s. If it
  // failed early and a new one went out at 120 s, the stored 120 differs from 100, so the newer
  // request keeps its own full 30 s.
  if (s.interstitialLoading && s.lastInterstitialFetchTime == requestedAt)
    OnInterstitialLoadFailed({kNoAnswerCode, kNoAnswerMessage});
}

engine::Sequence KelvoraAds::RewardedLoadTimeoutRoutine(float requestedAt) {
  co_await engine::Seconds(state().loadTimeout);
  const State& s = state();
  // Exact float comparison works because both sides are copies of the same value from
  // LoadRewarded.
  if (s.rewardedLoading && s.lastRewardedFetchTime == requestedAt) OnRewardedLoadFailed({kNoAnswerCode, kNoAnswerMessage});
}

// Until InitRoutine enables banners this only records the request; afterwards each call starts its
// own BannerRoutine.
void KelvoraAds::ShowBanner() {
  State& s = state();
  s.bannerRequested = true;
  if (s.bannerEnabled) StartOnObject(BannerRoutine());
}

void KelvoraAds::HideBanner() {
  State& s = state();
  if (s.bannerEnabled && s.bannerShown) {
    Kelvora::SendAdEvent("banner_hide", "", "");
    s.bannerShown = false;
    if (engine::AdMediation* sdk = Sdk()) sdk->HideBanner(s.bannerUnitId);
  } else {
    // With no banner up, this withdraws the request: a show at 10 s and a hide at 12 s make
    // BannerRoutine stop at 15 s without creating a banner.
    s.bannerRequested = false;
  }
}

engine::Sequence KelvoraAds::BannerRoutine() {
  co_await engine::Until(
      [] { return Kelvora::initialized() && state().sdkInitialized && Sdk() && Sdk()->IsInitialized(); });
  Kelvora::SendAdEvent("banner_init", "", "");
  co_await engine::Seconds(kBannerDelay);
  State& s = state();
  engine::AdMediation* sdk = Sdk();
  if (!s.bannerRequested || !sdk) co_return;
  // The routine runs again for a later ShowBanner, so the flag keeps the handler from being added
  // twice and each paid impression from being reported twice.
  if (!s.bannerRevenueListening) {
    s.bannerRevenueListening = true;
    sdk->onBannerRevenuePaid += [](const std::string&, const engine::AdInfo& i) { OnBannerRevenuePaid(i); };
  }
  sdk->CreateBanner(s.bannerUnitId, engine::BannerPosition::BottomCenter);
  sdk->SetBannerBackgroundColor(s.bannerUnitId, engine::Color(1, 1, 1, 1));
  s.bannerShown = true;
  sdk->ShowBanner(s.bannerUnitId);
}

void KelvoraAds::OnBannerRevenuePaid(const engine::AdInfo& info) {
  Kelvora::SendAdEvent("banner_shown", "banner", info.networkName, info.revenue, "");
  TrackAdRevenue(info);
}

}  // namespace game
