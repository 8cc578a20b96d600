#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/services/AdMediation.h"

namespace engine {

// The operations a script can react to.
enum class AdOperation { InitializeSdk, LoadInterstitial, ShowInterstitial, LoadRewardedAd, ShowRewardedAd, ShowBanner };

// One callback, `frames` frames after the call (0 and 1 both mean the next frame).
struct ScriptedAdStep {
  int frames = 1;
  AdDelivery delivery;
};

// Builds a step: `AdStep(2, AdCallback::RewardedHidden)`.
ScriptedAdStep AdStep(int frames, AdCallback callback, double revenue = 0, std::string network = "ScriptedNetwork");

// The ad SDK for tests: callbacks in any order on chosen frames. Each
// operation reacts as scripted: reactions given with On() queue up, each call
// takes the next, and the last one stays for later calls. An operation with no
// reaction never answers. Ready flags follow the delivered callbacks (loaded
// sets, load failure and show clear) unless SetReady overrides them.
class ScriptedAdMediation final : public AdMediation {
 public:
  struct Call {
    std::string method;
    std::string adUnitId;
    std::string placement;
  };

  void On(AdOperation op, std::vector<ScriptedAdStep> steps);
  // Delivered `frames` frames from now, caused by no call.
  void Deliver(int frames, AdDelivery delivery);
  void SetReady(const std::string& adUnitId, bool ready) { ready_[adUnitId] = ready; }

  std::vector<MediatedNetwork> networks;

  const std::vector<Call>& calls() const { return calls_; }
  int CountCalls(const std::string& method) const;
  int frame() const { return frame_; }
  int pending() const { return static_cast<int>(queue_.size()); }
  const std::string& sdkKey() const { return sdkKey_; }

  void SetSdkKey(const std::string& key) override;
  void InitializeSdk() override;
  bool IsInitialized() override { return initialized_; }
  void SetHasUserConsent(bool consent) override;
  bool HasUserConsent() override { return consent_; }
  void LoadInterstitial(const std::string& adUnitId) override;
  bool IsInterstitialReady(const std::string& adUnitId) override { return ready_[adUnitId]; }
  void ShowInterstitial(const std::string& adUnitId, const std::string& placement) override;
  void LoadRewardedAd(const std::string& adUnitId) override;
  bool IsRewardedAdReady(const std::string& adUnitId) override { return ready_[adUnitId]; }
  void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) override;
  void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
  void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;
  std::vector<MediatedNetwork> GetAvailableMediatedNetworks() override { return networks; }
  void Update(double unscaledDelta) override;

 private:
  struct Queued {
    int due;
    AdDelivery delivery;
  };
  void React(AdOperation op, const std::string& adUnitId, const std::string& placement);
  void Apply(const AdDelivery& d);

  std::map<AdOperation, std::vector<std::vector<ScriptedAdStep>>> reactions_;
  std::vector<Queued> queue_;
  std::map<std::string, bool> ready_;
  std::vector<Call> calls_;
  std::string sdkKey_;
  bool initialized_ = false;
  bool consent_ = false;
  int frame_ = 0;
};

}  // namespace engine
