/*
 * Simulates an ad SDK with timers that move only in Update. Load, Show and InitializeSdk change
 * state or queue a delivery in later_, and the next Update sends the queue before it advances
 * initialisation, loads, the overlay and banners, in that order. Units are keyed by kind and id,
 * and a single overlay_ holds the ad on screen. Listeners run inside Update or Close and may call
 * back into this object, so state is settled before each Dispatch.
 */
#include "engine/services/DesktopAdMediation.h"

#include <algorithm>

namespace engine {
namespace {

constexpr double kInterstitialRevenue = 0.01;
constexpr double kRewardedRevenue = 0.02;
constexpr double kBannerRevenue = 0.001;

// These helpers treat every kind but Rewarded as an interstitial; Load and Show are called with
// those two kinds only.
AdCallback LoadedOf(AdKind k) { return k == AdKind::Rewarded ? AdCallback::RewardedLoaded : AdCallback::InterstitialLoaded; }
AdCallback LoadFailedOf(AdKind k) {
  return k == AdKind::Rewarded ? AdCallback::RewardedLoadFailed : AdCallback::InterstitialLoadFailed;
}
AdCallback DisplayFailedOf(AdKind k) {
  return k == AdKind::Rewarded ? AdCallback::RewardedDisplayFailed : AdCallback::InterstitialDisplayFailed;
}
AdCallback DisplayedOf(AdKind k) {
  return k == AdKind::Rewarded ? AdCallback::RewardedDisplayed : AdCallback::InterstitialDisplayed;
}
AdCallback HiddenOf(AdKind k) { return k == AdKind::Rewarded ? AdCallback::RewardedHidden : AdCallback::InterstitialHidden; }

}  // namespace

AdInfo DesktopAdMediation::Info(AdKind kind, const std::string& adUnitId, const std::string& placement) const {
  AdInfo info;
  info.adUnitIdentifier = adUnitId;
  info.networkName = kNetwork;
  info.placement = placement;
  info.revenue = kind == AdKind::Rewarded ? kRewardedRevenue
                 : kind == AdKind::Banner ? kBannerRevenue
                                          : kInterstitialRevenue;
  return info;
}

AdDelivery DesktopAdMediation::Make(AdCallback callback, AdKind kind, const std::string& adUnitId,
                                    const std::string& placement, AdError error) const {
  AdDelivery d;
  d.callback = callback;
  d.adUnitId = adUnitId;
  d.info = Info(kind, adUnitId, placement);
  d.error = std::move(error);
  d.consentDialogState = consentDialogState;
  return d;
}

void DesktopAdMediation::InitializeSdk() {
  // Repeated calls neither restart the timer nor raise a second initialized callback.
  if (initialized_ || initialising_) return;
  initialising_ = true;
  // With initSeconds 0 the wait is already over at the next Update, even if its delta is 0.
  initLeft_ = timing.initSeconds;
}

void DesktopAdMediation::Load(AdKind kind, const std::string& adUnitId) {
  if (!initialized_) {
    // The failure is queued, not raised, so the caller's listener does not run inside Load. No
    // unit is created, and a later load starts fresh.
    later_.push_back(Make(LoadFailedOf(kind), kind, adUnitId, "", {-1, "The ad SDK is not initialized"}));
    return;
  }
  // Creates the unit on its first load, neither loading nor ready.
  Unit& u = units_[{kind, adUnitId}];
  if (u.loading) return;  // answered when that load ends
  if (u.ready) {
    later_.push_back(Make(LoadedOf(kind), kind, adUnitId, ""));
    return;
  }
  u.loading = true;
  u.loadLeft = timing.loadSeconds;
}

bool DesktopAdMediation::IsReady(AdKind kind, const std::string& adUnitId) const {
  auto it = units_.find({kind, adUnitId});
  return it != units_.end() && it->second.ready;
}

void DesktopAdMediation::Show(AdKind kind, const std::string& adUnitId, const std::string& placement) {
  // Being busy is tested before readiness, and both failures leave the unit's ready flag as it
  // was, so a loaded ad can be shown later without another load.
  if (overlay_.showing) {
    later_.push_back(Make(DisplayFailedOf(kind), kind, adUnitId, placement, {-23, "Another ad is already showing"}));
    return;
  }
  if (!IsReady(kind, adUnitId)) {
    later_.push_back(Make(DisplayFailedOf(kind), kind, adUnitId, placement, {-24, "The ad is not ready"}));
    return;
  }
  // Showing uses up the loaded ad; the unit needs another load before it can be shown again.
  units_[{kind, adUnitId}].ready = false;
  overlay_ = AdOverlayState{};
  overlay_.showing = true;
  overlay_.kind = kind;
  overlay_.adUnitId = adUnitId;
  overlay_.placement = placement;
  overlay_.secondsLeft = kind == AdKind::Rewarded ? timing.rewardedSeconds : timing.interstitialSeconds;
  later_.push_back(Make(DisplayedOf(kind), kind, adUnitId, placement));
}

void DesktopAdMediation::Close() {
  if (overlay_.showing && overlay_.closable) EndOverlay();
}

void DesktopAdMediation::EndOverlay() {
  // The copy keeps the ids for the callback while overlay_ is cleared first, so a listener for the
  // hidden callback can show the next ad at once instead of being told that one is already
  // showing.
  AdOverlayState ended = overlay_;
  overlay_ = AdOverlayState{};
  Dispatch(Make(HiddenOf(ended.kind), ended.kind, ended.adUnitId, ended.placement));
}

void DesktopAdMediation::CreateBanner(const std::string& adUnitId, BannerPosition position) {
  // Creating an existing banner again changes its position and keeps its colour, visibility and
  // revenue timer.
  BannerState& s = banners_[adUnitId].state;
  s.created = true;
  s.position = position;
}

void DesktopAdMediation::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
  if (auto it = banners_.find(adUnitId); it != banners_.end()) it->second.state.backgroundColor = color;
}

void DesktopAdMediation::ShowBanner(const std::string& adUnitId) {
  auto it = banners_.find(adUnitId);
  // Showing a visible banner again does not restart its revenue timer, but hiding and then showing
  // it does.
  if (it == banners_.end() || it->second.state.visible) return;
  it->second.state.visible = true;
  it->second.untilRevenue = timing.bannerFirstRevenue;
}

void DesktopAdMediation::HideBanner(const std::string& adUnitId) {
  if (auto it = banners_.find(adUnitId); it != banners_.end()) it->second.state.visible = false;
}

const BannerState* DesktopAdMediation::visibleBanner() const {
  // The map is sorted by id, so if several banners are visible the one with the lowest id is
  // returned.
  for (const auto& [id, b] : banners_)
    if (b.state.visible) return &b.state;
  return nullptr;
}

std::vector<MediatedNetwork> DesktopAdMediation::GetAvailableMediatedNetworks() {
  return {{kNetwork, "1.0.0", "1.0.0"}};
}

void DesktopAdMediation::AdvanceLoads(double dt) {
  // Finished keys are collected first and announced after the loop, so every unit finished in this
  // step is already ready when the first listener runs.
  std::vector<UnitKey> loaded;
  for (auto& [key, u] : units_) {
    if (!u.loading) continue;
    u.loadLeft -= dt;
    // The tolerance absorbs rounding: ten steps of 0.1 taken from 1.0 leave about 1.4e-16, which
    // must count as finished.
    if (u.loadLeft > 1e-9) continue;
    u.loading = false;
    u.ready = true;
    loaded.push_back(key);
  }
  for (const auto& [kind, id] : loaded) Dispatch(Make(LoadedOf(kind), kind, id, ""));
}

void DesktopAdMediation::AdvanceOverlay(double dt) {
  if (!overlay_.showing) return;
  bool rewarded = overlay_.kind == AdKind::Rewarded;
  double duration = rewarded ? timing.rewardedSeconds : timing.interstitialSeconds;
  overlay_.elapsed += dt;
  overlay_.secondsLeft = std::max(0.0, duration - overlay_.elapsed);
  bool watched = overlay_.elapsed >= duration - 1e-9;
  // With the default timing a rewarded ad can be closed from 3 seconds and earns its reward at 10.
  // Closed at 4 seconds, it raises hidden without a reward. An interstitial can be closed only at
  // its full 5 seconds.
  overlay_.closable = watched || (rewarded && overlay_.elapsed >= timing.rewardedClosableAfter - 1e-9);
  if (rewarded && watched && !overlay_.rewardGranted) {
    // Set before the dispatch and kept while the ad waits for the player's click, so later frames
    // do not grant the reward again.
    overlay_.rewardGranted = true;
    Dispatch(Make(AdCallback::RewardedReceivedReward, AdKind::Rewarded, overlay_.adUnitId, overlay_.placement));
  }
  // A reward listener may already have called Close, so showing is tested again.
  if (watched && !interactive_ && overlay_.showing) EndOverlay();
}

void DesktopAdMediation::AdvanceBanners(double dt) {
  for (auto& [id, b] : banners_) {
    if (!b.state.visible) continue;
    b.untilRevenue -= dt;
    if (b.untilRevenue > 1e-9) continue;
    // Adding to the remainder keeps the overshoot: 0.01 left and a step of 0.016 give -0.006, so
    // the next payment is due in 29.994 seconds. One Update pays a banner at most once, however
    // long the step.
    b.untilRevenue += timing.bannerRefresh;
    // Listeners may create banners here, because inserting into a std::map leaves the loop's
    // iterator valid.
    Dispatch(Make(AdCallback::BannerRevenuePaid, AdKind::Banner, id, "banner"));
  }
}

void DesktopAdMediation::Update(double unscaledDelta) {
  // A negative delta counts as zero, so no timer runs backwards.
  double dt = std::max(0.0, unscaledDelta);
  if (!later_.empty()) {
    std::vector<AdDelivery> due;
    // The swap empties later_ before any listener runs. Whatever they queue waits for the next
    // Update and cannot disturb the loop over due.
    due.swap(later_);
    for (const AdDelivery& d : due) Dispatch(d);
  }
  if (initialising_) {
    initLeft_ -= dt;
    if (initLeft_ <= 1e-9) {
      initialising_ = false;
      // Set before the callback, so a listener may start loading from inside it.
      initialized_ = true;
      Dispatch(Make(AdCallback::SdkInitialized, AdKind::Interstitial, "", ""));
    }
  }
  AdvanceLoads(dt);
  AdvanceOverlay(dt);
  AdvanceBanners(dt);
}

}  // namespace engine
