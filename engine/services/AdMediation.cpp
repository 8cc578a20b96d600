/*
 * Turns a stored AdDelivery record into a call on the matching event, and finds the SDK object in
 * the current Context. An implementation fills a record when something happens and hands it to
 * Dispatch when it is due. Raise catches what listeners throw, so Dispatch returns normally and
 * its caller can go on.
 */
#include "engine/services/AdMediation.h"

#include "engine/core/Context.h"

namespace engine {

// Code -24 with the message "The ad is not ready" gives "Error -24: The ad is not ready".
std::string AdError::ToString() const { return "Error " + std::to_string(code) + ": " + message; }

AdMediation* AdMediation::Current() {
  Context* c = Context::TryCurrent();
  return c ? c->Find<AdMediation>() : nullptr;
}

void AdMediation::Dispatch(const AdDelivery& d) {
  const std::string& u = d.adUnitId;
  // Load failures carry only the error, while display failures carry the error and the ad info.
  // There is no default, so a callback value without a case here raises nothing.
  switch (d.callback) {
    case AdCallback::SdkInitialized: Raise(onSdkInitialized, AdSdkConfiguration{d.consentDialogState}); break;
    case AdCallback::InterstitialLoaded: Raise(onInterstitialLoaded, u, d.info); break;
    case AdCallback::InterstitialLoadFailed: Raise(onInterstitialLoadFailed, u, d.error); break;
    case AdCallback::InterstitialDisplayFailed: Raise(onInterstitialDisplayFailed, u, d.error, d.info); break;
    case AdCallback::InterstitialDisplayed: Raise(onInterstitialDisplayed, u, d.info); break;
    case AdCallback::InterstitialHidden: Raise(onInterstitialHidden, u, d.info); break;
    case AdCallback::RewardedLoaded: Raise(onRewardedAdLoaded, u, d.info); break;
    case AdCallback::RewardedLoadFailed: Raise(onRewardedAdLoadFailed, u, d.error); break;
    case AdCallback::RewardedDisplayFailed: Raise(onRewardedAdDisplayFailed, u, d.error, d.info); break;
    case AdCallback::RewardedDisplayed: Raise(onRewardedAdDisplayed, u, d.info); break;
    case AdCallback::RewardedReceivedReward: Raise(onRewardedAdReceivedReward, u, d.info); break;
    case AdCallback::RewardedHidden: Raise(onRewardedAdHidden, u, d.info); break;
    case AdCallback::BannerRevenuePaid: Raise(onBannerRevenuePaid, u, d.info); break;
  }
}

}  // namespace engine
