/*
 * Plays an ad SDK from a script, with time counted in Update calls. An operation is recorded in
 * the call list, then React turns its scripted steps into queued deliveries with a due frame.
 * Update takes the due ones, applies each to the ready and initialised flags and dispatches it to
 * the listeners. No callback therefore runs inside the call that caused it.
 */
#include "support/ScriptedAdMediation.h"

#include <algorithm>

namespace engine {

ScriptedAdStep AdStep(int frames, AdCallback callback, double revenue, std::string network) {
  ScriptedAdStep s;
  s.frames = frames;
  s.delivery.callback = callback;
  s.delivery.info.revenue = revenue;
  s.delivery.info.networkName = std::move(network);
  // Filled in for every callback, so a failure step needs no further set-up.
  s.delivery.error = {-1, "scripted failure"};
  return s;
}

void ScriptedAdMediation::On(AdOperation op, std::vector<ScriptedAdStep> steps) {
  reactions_[op].push_back(std::move(steps));
}

void ScriptedAdMediation::Deliver(int frames, AdDelivery delivery) {
  // At least one frame ahead: at frame 10, 0 and 1 both fall due at 11. A delivery queued by a
  // listener thus waits for the next Update.
  queue_.push_back({frame_ + std::max(frames, 1), std::move(delivery)});
}

int ScriptedAdMediation::CountCalls(const std::string& method) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.method == method; }));
}

void ScriptedAdMediation::React(AdOperation op, const std::string& adUnitId, const std::string& placement) {
  auto it = reactions_.find(op);
  if (it == reactions_.end() || it->second.empty()) return;
  auto& queue = it->second;
  // A copy, since the last reaction stays for later calls and the steps are changed below. With A
  // and B scripted, calls get A, B, B. A reaction with no steps leaves its call unanswered.
  std::vector<ScriptedAdStep> steps = queue.front();
  if (queue.size() > 1) queue.erase(queue.begin());
  for (ScriptedAdStep& s : steps) {
    AdDelivery& d = s.delivery;
    // Only blanks are filled, so a script can name another ad unit or placement. The delivery's id
    // comes first because the info's id falls back on it.
    if (d.adUnitId.empty()) d.adUnitId = adUnitId;
    if (d.info.adUnitIdentifier.empty()) d.info.adUnitIdentifier = d.adUnitId;
    if (d.info.placement.empty()) d.info.placement = placement;
    Deliver(s.frames, std::move(d));
  }
}

void ScriptedAdMediation::SetSdkKey(const std::string& key) {
  sdkKey_ = key;
  calls_.push_back({"SetSdkKey", "", ""});
}

void ScriptedAdMediation::InitializeSdk() {
  calls_.push_back({"InitializeSdk", "", ""});
  React(AdOperation::InitializeSdk, "", "");
}

void ScriptedAdMediation::SetHasUserConsent(bool consent) {
  consent_ = consent;
  // The consent value is kept in the call's adUnitId field.
  calls_.push_back({"SetHasUserConsent", consent ? "true" : "false", ""});
}

void ScriptedAdMediation::LoadInterstitial(const std::string& adUnitId) {
  calls_.push_back({"LoadInterstitial", adUnitId, ""});
  React(AdOperation::LoadInterstitial, adUnitId, "");
}

void ScriptedAdMediation::ShowInterstitial(const std::string& adUnitId, const std::string& placement) {
  calls_.push_back({"ShowInterstitial", adUnitId, placement});
  // Cleared at the call itself, not when a callback arrives.
  ready_[adUnitId] = false;
  React(AdOperation::ShowInterstitial, adUnitId, placement);
}

void ScriptedAdMediation::LoadRewardedAd(const std::string& adUnitId) {
  calls_.push_back({"LoadRewardedAd", adUnitId, ""});
  React(AdOperation::LoadRewardedAd, adUnitId, "");
}

void ScriptedAdMediation::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
  calls_.push_back({"ShowRewardedAd", adUnitId, placement});
  ready_[adUnitId] = false;
  React(AdOperation::ShowRewardedAd, adUnitId, placement);
}

void ScriptedAdMediation::CreateBanner(const std::string& adUnitId, BannerPosition position) {
  calls_.push_back({"CreateBanner", adUnitId, position == BannerPosition::BottomCenter ? "bottom" : "top"});
}

void ScriptedAdMediation::SetBannerBackgroundColor(const std::string& adUnitId, Color) {
  calls_.push_back({"SetBannerBackgroundColor", adUnitId, ""});
}

void ScriptedAdMediation::ShowBanner(const std::string& adUnitId) {
  calls_.push_back({"ShowBanner", adUnitId, ""});
  React(AdOperation::ShowBanner, adUnitId, "banner");
}

void ScriptedAdMediation::HideBanner(const std::string& adUnitId) { calls_.push_back({"HideBanner", adUnitId, ""}); }

void ScriptedAdMediation::Apply(const AdDelivery& d) {
  switch (d.callback) {
    case AdCallback::SdkInitialized: initialized_ = true; break;
    case AdCallback::InterstitialLoaded:
    case AdCallback::RewardedLoaded: ready_[d.adUnitId] = true; break;
    case AdCallback::InterstitialLoadFailed:
    case AdCallback::RewardedLoadFailed: ready_[d.adUnitId] = false; break;
    default: break;
  }
}

void ScriptedAdMediation::Update(double) {
  // Counts frames even with an empty queue, as due frames are measured from it.
  ++frame_;
  if (queue_.empty()) return;
  // Take the due ones first: a listener's calls may queue more.
  std::vector<AdDelivery> due;
  // Deliveries of the same frame keep the order in which they were queued.
  for (auto it = queue_.begin(); it != queue_.end();) {
    if (it->due > frame_) {
      ++it;
      continue;
    }
    due.push_back(std::move(it->delivery));
    it = queue_.erase(it);
  }
  for (const AdDelivery& d : due) {
    // Flags change before the listeners run, so one that asks for readiness in its callback sees
    // the new state.
    Apply(d);
    Dispatch(d);
  }
}

}  // namespace engine
