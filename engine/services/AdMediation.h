#pragma once
#include <exception>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {

struct AdInfo {
  std::string adUnitIdentifier;
  std::string networkName;
  double revenue = 0;  // US dollars
  std::string placement;
};

struct AdError {
  int code = 0;
  std::string message;
  // The text form the publisher SDK reports.
  std::string ToString() const;
};

struct MediatedNetwork {
  std::string name;
  std::string adapterVersion;
  std::string sdkVersion;
};

enum class ConsentDialogState { Unknown, Applies, DoesNotApply };

struct AdSdkConfiguration {
  ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
};

enum class AdKind { Interstitial, Rewarded, Banner };
enum class BannerPosition { TopCenter, BottomCenter };

// Every callback the SDK can deliver, for scripts and deferred delivery.
enum class AdCallback {
  SdkInitialized,
  InterstitialLoaded,
  InterstitialLoadFailed,
  InterstitialDisplayFailed,
  InterstitialDisplayed,
  InterstitialHidden,
  RewardedLoaded,
  RewardedLoadFailed,
  RewardedDisplayFailed,
  RewardedDisplayed,
  RewardedReceivedReward,
  RewardedHidden,
  BannerRevenuePaid,
};

struct AdDelivery {
  AdCallback callback = AdCallback::SdkInitialized;
  std::string adUnitId;  // the unit of the call that caused it when empty
  AdInfo info;           // its unit id and placement follow the call when empty
  AdError error;
  ConsentDialogState consentDialogState = ConsentDialogState::DoesNotApply;
};

// The ad mediation SDK as the publisher SDK uses it. Callbacks arrive on the
// main thread, never from inside the call that caused them: an implementation
// delivers them in a later frame's Update.
class AdMediation {
 public:
  virtual ~AdMediation() = default;
  // The SDK of the current engine context; null outside a runtime.
  static AdMediation* Current();

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void InitializeSdk() = 0;
  virtual bool IsInitialized() = 0;
  virtual void SetHasUserConsent(bool consent) = 0;
  virtual bool HasUserConsent() = 0;

  virtual void LoadInterstitial(const std::string& adUnitId) = 0;
  virtual bool IsInterstitialReady(const std::string& adUnitId) = 0;
  virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement) = 0;

  virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
  virtual bool IsRewardedAdReady(const std::string& adUnitId) = 0;
  virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) = 0;

  virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;

  virtual std::vector<MediatedNetwork> GetAvailableMediatedNetworks() = 0;

  // Once per frame, with the real time since the last frame (ads run while the game is paused).
  virtual void Update(double unscaledDelta) = 0;

  Event<const AdSdkConfiguration&> onSdkInitialized;

  Event<const std::string&, const AdInfo&> onInterstitialLoaded;
  Event<const std::string&, const AdError&> onInterstitialLoadFailed;
  Event<const std::string&, const AdError&, const AdInfo&> onInterstitialDisplayFailed;
  Event<const std::string&, const AdInfo&> onInterstitialDisplayed;
  Event<const std::string&, const AdInfo&> onInterstitialHidden;

  Event<const std::string&, const AdInfo&> onRewardedAdLoaded;
  Event<const std::string&, const AdError&> onRewardedAdLoadFailed;
  Event<const std::string&, const AdError&, const AdInfo&> onRewardedAdDisplayFailed;
  Event<const std::string&, const AdInfo&> onRewardedAdDisplayed;
  Event<const std::string&, const AdInfo&> onRewardedAdReceivedReward;
  Event<const std::string&, const AdInfo&> onRewardedAdHidden;

  Event<const std::string&, const AdInfo&> onBannerRevenuePaid;

 protected:
  // Raises the delivery's callback on its event.
  void Dispatch(const AdDelivery& d);
  // A listener that throws is logged; the SDK goes on with its next callback.
  template <class... Args, class... Values>
  static void Raise(Event<Args...>& event, Values&&... values) {
    try {
      event.Invoke(std::forward<Values>(values)...);
    } catch (const std::exception& e) {
      Log::Exception(e);
    } catch (...) {
      Log::Write(LogKind::Exception, "unknown exception in an ad callback");
    }
  }
};

}  // namespace engine
