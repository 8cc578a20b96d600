#pragma once
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/sequence/Sequence.h"

namespace engine {
struct AdInfo;
struct AdError;
struct AdSdkConfiguration;
}  // namespace engine

namespace game {

// Interstitial, rewarded and banner ads over the ad mediation SDK: starts it,
// hands the consent question to the consent popup, keeps one ad of each kind
// loaded with retry and pacing rules, shows them with their callbacks, keeps
// the banner at the bottom, and reports each step and each paid impression.
class KelvoraAds {
 public:
  static void Init();
  static bool ShowInterstitial(const std::string& placement, std::function<void()> onClosed);
  static void ShowRewarded(const std::string& placement, std::function<void(bool)> action);
  static bool RewardedAvailable(const std::string& placement);
  static bool InterstitialAvailable();
  static void ShowBanner();
  static void HideBanner();

  static void LoadInterstitial();
  static void LoadRewarded();
  static bool RewardedReady();
  // The "networks_info" context: one object per mediated network.
  static std::string NetworksInfo();

  static bool gdprDone() { return state().gdprDone; }

  // Seconds of the scaled game clock.
  static float Now();

  struct State {
    bool gdprDone = false;
    bool sdkInitialized = false;
    bool consentNotRequired = false;
    bool interstitialLoaded = false;
    bool interstitialLoading = false;
    bool rewardedLoaded = false;
    bool rewardedLoading = false;
    bool rewardEarned = false;
    bool bannerRequested = false;
    bool bannerEnabled = false;
    bool bannerShown = false;
    float adsStartTime = 0;
    float lastInterstitialTime = 0;
    float lastRewardedTime = 0;
    float lastInterstitialFetchTime = 0;
    float lastRewardedFetchTime = 0;
    float retryDelay = 30;
    float fetchInterval = 35;
    float interstitialStartDelay = 30;
    float interstitialInterval = 35;
    float interstitialAfterRewarded = 45;
    // A load the SDK has not answered after this long counts as failed, so
    // that the retry applies instead of the kind waiting for ever.
    float loadTimeout = 30;
    std::function<void()> onInterstitialClosed;
    std::function<void(bool)> onRewardedClosed;
    std::string interstitialPlacement;
    std::string rewardedPlacement;
    std::string bannerUnitId;
    std::string interstitialUnitId;
    std::string rewardedUnitId;
    std::string sdkKey;
    // Loads are asked for only once the kind's callbacks listen, so no answer is missed.
    bool interstitialListening = false;
    bool rewardedListening = false;
    bool bannerRevenueListening = false;
    engine::Ref<engine::GameObject> object;
  };
  static State& state();

  static constexpr const char* kTestUnitId = "testId";
  static constexpr int kNoAnswerCode = -1001;
  static constexpr const char* kNoAnswerMessage = "The load got no answer";

 private:
  static engine::Sequence InitRoutine();
  static engine::Sequence BannerRoutine();
  static engine::Sequence RetryInterstitialRoutine();
  static engine::Sequence RetryRewardedRoutine();
  static engine::Sequence InterstitialLoadTimeoutRoutine(float requestedAt);
  static engine::Sequence RewardedLoadTimeoutRoutine(float requestedAt);
  static void StartOnObject(engine::Sequence sequence);
  static void OnSdkInitialized(const engine::AdSdkConfiguration& configuration);
  static void SendNetworksInfo();
  static void InitInterstitial();
  static void InitRewarded();
  static void TrackAdRevenue(const engine::AdInfo& info);

  static void OnInterstitialLoaded();
  static void OnInterstitialLoadFailed(const engine::AdError& error);
  static void OnInterstitialDisplayFailed();
  static void OnInterstitialDisplayed(const engine::AdInfo& info);
  static void OnInterstitialHidden();
  static void OnRewardedLoaded();
  static void OnRewardedLoadFailed(const engine::AdError& error);
  static void OnRewardedDisplayFailed();
  static void OnRewardedReceivedReward(const engine::AdInfo& info);
  static void OnRewardedHidden();
  static void OnBannerRevenuePaid(const engine::AdInfo& info);
};

}  // namespace game
