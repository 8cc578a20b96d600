#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/UIPanel.h"

namespace game {

class WatchAdButton;

// The reward screen between throws: level, distance, the finish multiplier and a
// coin reward that counts up with it. A far enough throw late enough in the game
// may instead be claimed multiplied for a rewarded ad. The screen closes when the
// last claimed coin lands.
class UIHighscore : public UIPanel {
 public:
  static constexpr const char* kClaimPlacement = "ad_rewarded_level_completed_claim";

  UIHighscore() { type = PanelType::Highscore; }

  engine::Ref<engine::RectTransform> world, completed, highscore;  // the rows that slide in
  engine::Ref<engine::Image> multiplierBanner, rewardIcon;
  engine::Ref<engine::Text> rewardValueText, titleLevelText, claimXText, multiplierText, highscoreText;
  engine::Ref<engine::Text> completedText;  // the words on the `completed` row
  engine::Ref<engine::Button> claimBtn;
  engine::Ref<WatchAdButton> adClaimBtn;
  engine::Ref<engine::GameObject> noThanks;

  // The keys of the words on the `completed` row.
  static constexpr const char* kCompletedWords = "completed";
  static constexpr const char* kNewBestWords = "new_best";

  int levelNumber = 0;  // 0: the saved world
  bool offerAdClaim = false;
  // One claim per display: set by the first claim, plain or watched.
  bool claimed = false;
  // The ad claim's ad runs: nothing else may pay or close the screen meanwhile.
  bool adRunning = false;

  void OnEnable() override;
  void OnDisable() override;

  void SetLevel(int n) { levelNumber = n; }
  void Claim();
  void ClaimX5();
  void OnNoThanks();

  // The base reward and what a claim pays at the level's multiplier.
  static int BaseReward();
  static int RewardAmount(float multiplier);
  static int AdRewardAmount(float multiplier);
  static bool ShouldOfferAdClaim();

 private:
  void SetupTexts();
  void ShowMultiplier();
  void ShowMultiplierBanner();
  void PlayIntroAnimation();
  void DecideAdClaim();
  void SetupClaimButtons();
  // No claim is offered until the reward has counted up.
  void HideClaimButtons();
  void OnAdClaimStarted();
  void OnAdClaimFailed();
  void CountReward(int from, int to);
  void FlyCoins(int amount);
  void OnClaimFlightDone();
  static float CurrentMultiplier();
};

}  // namespace game
