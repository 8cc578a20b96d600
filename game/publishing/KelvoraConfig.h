#pragma once
#include <string>

namespace game {

// The build's fixed values of the SDK. The config key, the app token and the
// ad SDK key are settings supplied with the application (boxfling.json or the
// environment), never written into the code and never logged.
class KelvoraConfig {
 public:
  static std::string configKey();
  static std::string appToken();
  static std::string sdkKey();
  // The server's base address, "https://host[:port]"; empty when not set.
  static std::string serverBaseAddress();

  // The application-start hook: starts the SDK before the first scene loads.
  static void init();

  static constexpr const char* kEventX5Reached = "event_x5_reached";

  // Ad placements; the game passes the same texts as literals.
  static constexpr const char* kInterstitialNextLevel = "ad_interstitial_next_level";
  static constexpr const char* kInterstitialFailLevel = "ad_interstitial_fail_level";
  static constexpr const char* kRewardedLevelCompletedClaim = "ad_rewarded_level_completed_claim";
  static constexpr const char* kRewardedUnlockBoxSkin = "ad_rewarded_unlock_box_skin";
  static constexpr const char* kRewardedShopCash = "ad_rewarded_shop_cash";
  static constexpr const char* kRewardedHammers = "ad_rewarded_hammers";
  static constexpr const char* kRewardedFreeXSpawn = "ad_rewarded_free_x_spawn";
  static constexpr const char* kRewardedFreeSpawn = "ad_rewarded_free_spawn";
  static constexpr const char* kRewardedTrialWeapon = "ad_rewarded_trial_weapon";
  static constexpr const char* kRewardedSkipLevel = "ad_rewarded_skip_level";
  static constexpr const char* kRewardedSpinAgainSlotMachine = "ad_rewarded_spin_again_slot_machine";
  static constexpr const char* kRewardedContinue = "ad_rewarded_continue";
};

}  // namespace game
