#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/AdMediation.h"

namespace engine {

// What the full-screen "advertisement" shows; a UI layer draws it from this.
struct AdOverlayState {
  bool showing = false;
  AdKind kind = AdKind::Interstitial;
  std::string adUnitId;
  std::string placement;
  double elapsed = 0;      // seconds shown
  double secondsLeft = 0;  // of the countdown
  bool closable = false;   // the close button is up
  bool rewardGranted = false;
};

struct BannerState {
  bool created = false;
  bool visible = false;
  BannerPosition position = BannerPosition::BottomCenter;
  Color backgroundColor{1, 1, 1, 1};
};

// The ad SDK on a desktop: the SDK initialises on the next frame, ads load
// after about a second and always fill, and every load is answered: a load for
// a unit that is already loading shares that load's answer, one for a unit that
// is ready is answered "loaded" on the next frame. Interstitial and rewarded
// units are kept apart even under one id. A shown ad is a full-screen
// overlay with a countdown. An interstitial may be closed when its countdown
// ends; a rewarded ad may be closed after a few seconds but grants its reward
// only when watched to the end. Unless a view presents the overlay and lets
// the player close it (SetInteractive), an ad closes itself when its time is
// up, so headless runs complete by themselves. A shown banner pays a revenue
// callback after a second and at each refresh.
class DesktopAdMediation final : public AdMediation {
 public:
  struct Timing {
    double initSeconds = 0;  // 0: the next frame
    double loadSeconds = 1.0;
    double interstitialSeconds = 5.0;
    double rewardedSeconds = 10.0;
    double rewardedClosableAfter = 3.0;
    double bannerFirstRevenue = 1.0;
    double bannerRefresh = 30.0;
  };
  Timing timing;
  ConsentDialogState consentDialogState = ConsentDialogState::DoesNotApply;
  static constexpr const char* kNetwork = "Desktop";

  // True while a view draws the overlay and forwards the close button.
  void SetInteractive(bool interactive) { interactive_ = interactive; }
  const AdOverlayState& overlay() const { return overlay_; }
  // The close button; does nothing while it is not up.
  void Close();
  // The banner shown, if any, else null.
  const BannerState* visibleBanner() const;

  void SetSdkKey(const std::string& key) override { sdkKey_ = key; }
  void InitializeSdk() override;
  bool IsInitialized() override { return initialized_; }
  void SetHasUserConsent(bool consent) override { consent_ = consent; }
  bool HasUserConsent() override { return consent_; }
  void LoadInterstitial(const std::string& adUnitId) override { Load(AdKind::Interstitial, adUnitId); }
  bool IsInterstitialReady(const std::string& adUnitId) override { return IsReady(AdKind::Interstitial, adUnitId); }
  void ShowInterstitial(const std::string& adUnitId, const std::string& placement) override {
    Show(AdKind::Interstitial, adUnitId, placement);
  }
  void LoadRewardedAd(const std::string& adUnitId) override { Load(AdKind::Rewarded, adUnitId); }
  bool IsRewardedAdReady(const std::string& adUnitId) override { return IsReady(AdKind::Rewarded, adUnitId); }
  void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) override {
    Show(AdKind::Rewarded, adUnitId, placement);
  }
  void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
  void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;
  std::vector<MediatedNetwork> GetAvailableMediatedNetworks() override;
  void Update(double unscaledDelta) override;

 private:
  struct Unit {
    bool loading = false;
    bool ready = false;
    double loadLeft = 0;
  };
  struct Banner {
    BannerState state;
    double untilRevenue = 0;
  };
  void Load(AdKind kind, const std::string& adUnitId);
  bool IsReady(AdKind kind, const std::string& adUnitId) const;
  void Show(AdKind kind, const std::string& adUnitId, const std::string& placement);
  AdDelivery Make(AdCallback callback, AdKind kind, const std::string& adUnitId, const std::string& placement,
                  AdError error = {}) const;
  AdInfo Info(AdKind kind, const std::string& adUnitId, const std::string& placement) const;
  void AdvanceLoads(double dt);
  void AdvanceOverlay(double dt);
  void AdvanceBanners(double dt);
  void EndOverlay();

  using UnitKey = std::pair<AdKind, std::string>;
  std::map<UnitKey, Unit> units_;
  std::map<std::string, Banner> banners_;
  std::vector<AdDelivery> later_;
  AdOverlayState overlay_;
  std::string sdkKey_;
  bool initialising_ = false;
  double initLeft_ = 0;
  bool initialized_ = false;
  bool consent_ = false;
  bool interactive_ = false;
};

}  // namespace engine
