/*
 * Runs one reward display from the slide-in to the flight of the claimed coins. Enabling the panel
 * resets the claim state, fills the texts and starts two independent timelines: the intro, bound
 * to the screen, and the reward count, bound to its label. The second ends in DecideAdClaim, which
 * shows either the plain claim button or the ad button with its refusal. Each way of claiming sets
 * the claimed flag, credits the save and then sends the coins to the counter. The end of that
 * flight hides the panel.
 */
#include "game/ui/screens/UIHighscore.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Mathf.h"
#include "engine/core/WeakBind.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/audio/SoundEffect.h"
#include "game/audio/Sounds.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/LevelController.h"
#include "game/core/MultiplierVisual.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/publishing/Kelvora.h"
#include "game/publishing/KelvoraLocalizationText.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/screens/FlyingCurrency.h"
#include "game/ui/screens/UICurrencies.h"
#include "game/ui/screens/WatchAdButton.h"

namespace game {

namespace tw = engine::tween;

namespace {
// How far to the side of its resting place a row starts.
constexpr float kSlide = 300;
constexpr float kRowTime = 0.25f;
constexpr int kMaxCoinIcons = 50;
constexpr float kIntroDelay = 0.2f;
// The intro's delay, then the two rows that come together, then the last one.
constexpr float kIntroSeconds = kIntroDelay + 2 * kRowTime;

std::string RewardText(float value) { return engine::Format("+{0}", static_cast<int>(std::floor(value))); }
}  // namespace

float UIHighscore::CurrentMultiplier() {
  LevelController* level = SceneRefs::levelController().get();
  return level ? level->currentFinishMultiplier : 1.0f;
}

int UIHighscore::BaseReward() { return Kelvora::remoteConfig().highscore_coins_reward; }

// The multiplier is applied before rounding: a base of 50 at 1.5 pays 75.
int UIHighscore::RewardAmount(float multiplier) {
  return engine::Mathf::RoundToInt(multiplier * static_cast<float>(BaseReward()));
}

// The ad factor joins the product before the one rounding: a base of 50, a factor of 5 and a
// multiplier of 1.5 pay 375.
int UIHighscore::AdRewardAmount(float multiplier) {
  const int x = Kelvora::remoteConfig().level_completed_claim_x;
  return engine::Mathf::RoundToInt(multiplier * static_cast<float>(x * BaseReward()));
}

// The distance must exceed its limit, while the level may equal its own. With a minimum level of
// 3, a saved level of 4 is the first to qualify, as one is taken off before comparing. Without a
// save there is no offer.
bool UIHighscore::ShouldOfferAdClaim() {
  const RemoteGameConfig& config = Kelvora::remoteConfig();
  SaveData* save = GameManager::saveData();
  return GameManager::lastThrowDistance() > config.claim_x_min_distance && save &&
         save->level - 1 >= config.claim_x_min_level;
}

void UIHighscore::OnEnable() {
  UIPanel::OnEnable();
  // The panel object can be shown again, so the previous display's flags must go before anything
  // can be claimed.
  claimed = false;
  adRunning = false;
  HideClaimButtons();
  SetupTexts();
  PlayIntroAnimation();
  if (Sounds* sounds = SceneRefs::sounds()) sounds->MuffleMusic(0.25f);
}

void UIHighscore::OnDisable() {
  UIPanel::OnDisable();
  if (Sounds* sounds = SceneRefs::sounds()) sounds->UnmuffleMusic(0.25f);
}

void UIHighscore::SetupTexts() {
  SaveData* save = GameManager::saveData();
  // Only the finish names the level it completed; a new best short of it completed nothing.
  const bool completedWorld = levelNumber != 0;
  if (completedText)
    completedText->text = KelvoraLocalizationText::Upper(completedWorld ? kCompletedWords : kNewBestWords);
  // The number is filled in only after completedWorld was read from it; done earlier, a new best
  // would be worded as a completed level.
  if (levelNumber == 0 && save) levelNumber = save->world;
  if (titleLevelText) titleLevelText->text = KelvoraLocalizationText::Upper("level_n", std::to_string(levelNumber));
  if (rewardValueText) rewardValueText->text = engine::Format("+{0}", BaseReward());
  if (highscoreText)
    highscoreText->text =
        engine::Format("{0} {1}", GameManager::lastThrowDistance(), Kelvora::remoteConfig().metric_unit);
  if (UIController* ui = SceneRefs::uiController().get()) ui->ShowGameplay(false);
  ShowMultiplier();
}

void UIHighscore::ShowMultiplier() {
  LevelController* level = SceneRefs::levelController().get();
  const bool reached = level && level->ReachedFinish();
  const float multiplier = CurrentMultiplier();
  if (multiplierText) {
    // The text is switched on only for a reached finish, and starts at scale zero so that it stays
    // unseen until ShowMultiplierBanner grows it.
    multiplierText->SetEnabled(reached);
    multiplierText->text = engine::Format("x{0}", multiplier);
    multiplierText->transform()->SetLocalScale(engine::Vector3(0));
  }
  if (reached) {
    // Bound to the banner, not the screen: the intro's kill of the screen's tweens must not fire it early.
    tw::DelayedCall(1.0f, engine::WeakBind(this, &UIHighscore::ShowMultiplierBanner), true)
        .SetTarget(multiplierBanner ? static_cast<const engine::Object*>(multiplierBanner.get()) : this);
    if (MultiplierVisual* tile = level->GetMultiplierVisualFromCurrentMultiplier(); tile && multiplierText)
      multiplierText->color = tile->ActiveColor();
  }
  // At a multiplier of 1 the label already shows the final sum, the base reward, so there is
  // nothing to count.
  if (!reached || multiplier <= 1) {
    // No count-up: the claim comes once the rows are in, never on an empty card.
    tw::TweenSequence wait = tw::NewSequence();
    wait.SetTarget(rewardValueText ? static_cast<const engine::Object*>(rewardValueText.get()) : this);
    wait.AppendInterval(kIntroSeconds);
    wait.AppendCallback(engine::WeakBind(this, &UIHighscore::DecideAdClaim));
    return;
  }
  const int base = BaseReward();
  // The count-up waits in game time: 1 s, the count over 1 s, 0.25 s, then the claim buttons.
  tw::TweenSequence seq = tw::NewSequence();
  seq.SetTarget(rewardValueText ? static_cast<const engine::Object*>(rewardValueText.get()) : this);
  seq.AppendInterval(1);
  if (rewardValueText) {
    // The setter holds its own reference and tests it on each step, since the label may be gone
    // before the count ends.
    engine::Ref<engine::Text> label = rewardValueText;
    // With a base of 50 and a multiplier of 3 the label runs from +50 to +150, rounded down on the
    // way.
    seq.Append(tw::To<float>(
        rewardValueText.get(), [base] { return static_cast<float>(base); },
        [label](const float& v) {
          if (label) label->text = RewardText(v);
        },
        multiplier * static_cast<float>(base), 1));
  } else {
    // Stands in for the missing count, so the claim buttons still come after 2.25 seconds.
    seq.AppendInterval(1);
  }
  seq.AppendInterval(0.25f);
  seq.AppendCallback(engine::WeakBind(this, &UIHighscore::DecideAdClaim));
}

void UIHighscore::ShowMultiplierBanner() {
  if (multiplierBanner) tw::Fade(*multiplierBanner, 1, 0.2f).SetUpdate(true);
  if (multiplierText) tw::Scale(*multiplierText->transform(), 1.0f, 0.2f).SetUpdate(true);
}

void UIHighscore::PlayIntroAnimation() {
  if (Sounds* sounds = SceneRefs::sounds()) Sounds::PlayIfSet(sounds->uiWinCompleted);
  // Comes before the new sequence takes the screen as its target, or it would kill that one too.
  // An intro still running is completed first, so the positions read below are the rows' resting
  // places.
  tw::Kill(this, true);
  tw::TweenSequence seq = tw::NewSequence();
  seq.SetTarget(this);
  // Joined rows start at 0 and the other one at kRowTime. A row resting at x 0 with an offset of
  // -300 starts at -300 and slides back to 0, fading in on the way if it has a canvas group.
  auto slide = [&](engine::RectTransform* row, float from, bool join) {
    if (!row) return;
    const engine::Vector2 at = row->anchoredPosition();
    seq.Insert(join ? 0.0f : kRowTime, tw::AnchorPosX(*row, at.x, kRowTime).From(at.x + from));
    if (auto* group = row->GetComponent<engine::CanvasGroup>())
      seq.Insert(join ? 0.0f : kRowTime, tw::Fade(*group, 1, kRowTime).From(0));
  };
  slide(world.get(), -kSlide, true);
  slide(completed.get(), kSlide, true);
  slide(highscore.get(), -kSlide, false);
  // Put in front last, it shifts every row: the first two start at 0.2 seconds, the third at 0.45,
  // and all are in place at 0.7.
  seq.PrependInterval(kIntroDelay);
}

// The last step of both reward timelines. The offer is worked out here, once per display, and a
// claim already made keeps the buttons from coming back.
void UIHighscore::DecideAdClaim() {
  if (claimed) return;
  offerAdClaim = ShouldOfferAdClaim();
  SetupClaimButtons();
}

void UIHighscore::HideClaimButtons() {
  if (claimBtn) {
    // A claim on an earlier display shrank it away.
    tw::Kill(claimBtn->transform());
    claimBtn->transform()->SetLocalScale(engine::Vector3(1));
    claimBtn->gameObject()->SetActive(false);
  }
  if (adClaimBtn) adClaimBtn->gameObject()->SetActive(false);
  if (noThanks) noThanks->SetActive(false);
}

// While the flag is up Claim and OnNoThanks return at once; the refusal button is also disabled so
// that it does not look usable.
void UIHighscore::OnAdClaimStarted() {
  adRunning = true;
  if (engine::GameObject* go = noThanks.get())
    if (auto* button = go->GetComponent<engine::Button>()) button->SetInteractable(false);
}

void UIHighscore::OnAdClaimFailed() {
  adRunning = false;
  // After a claim the refusal must stay disabled, so only the flag is cleared.
  if (claimed) return;
  if (engine::GameObject* go = noThanks.get())
    if (auto* button = go->GetComponent<engine::Button>()) button->SetInteractable(true);
}

// Shows one of two exclusive sets: the plain claim button alone, or the ad button together with
// the refusal.
void UIHighscore::SetupClaimButtons() {
  if (!offerAdClaim) {
    if (claimBtn) {
      claimBtn->SetInteractable(true);
      claimBtn->gameObject()->SetActive(true);
    }
    if (adClaimBtn) adClaimBtn->gameObject()->SetActive(false);
    if (noThanks) noThanks->SetActive(false);
    return;
  }
  if (adClaimBtn) {
    adClaimBtn->gameObject()->SetActive(true);
    if (adClaimBtn->Setup(kClaimPlacement, engine::WeakBind(this, &UIHighscore::ClaimX5),
                          engine::WeakBind(this, &UIHighscore::OnAdClaimFailed), 10))
      adClaimBtn->SetOnAdStarted(engine::WeakBind(this, &UIHighscore::OnAdClaimStarted));
    if (auto* button = adClaimBtn->GetComponent<engine::Button>()) button->SetInteractable(true);
  }
  if (noThanks) noThanks->SetActive(true);
  if (claimBtn) claimBtn->gameObject()->SetActive(false);
  if (claimXText)
    claimXText->text = KelvoraLocalizationText::Cased("claim_x", TextTransformation::AsIs,
                                                      std::to_string(Kelvora::remoteConfig().level_completed_claim_x));
}

void UIHighscore::Claim() {
  if (claimed || adRunning) return;
  // Set before any payment, so a second press during the shrinking or the flight pays nothing.
  claimed = true;
  if (claimBtn) {
    claimBtn->SetInteractable(false);
    tw::Scale(*claimBtn->transform(), 0.0f, 0.25f).SetEase(tw::Ease::OutBack);
  }
  const int amount = RewardAmount(CurrentMultiplier());
  // The save is credited in full before the flight starts; the flying coins only move the counter
  // on screen, so the payment does not depend on the animation.
  if (SaveData* save = GameManager::saveData()) save->AddCoins(amount);
  FlyCoins(amount);
}

// Runs when the ad button reports success. The running flag is cleared even if the reward was
// already claimed, so it cannot stay up.
void UIHighscore::ClaimX5() {
  adRunning = false;
  if (claimed) return;
  claimed = true;
  if (noThanks) noThanks->SetActive(false);
  if (adClaimBtn) {
    if (auto* button = adClaimBtn->GetComponent<engine::Button>()) button->SetInteractable(false);
    tw::Scale(*adClaimBtn->transform(), 0.0f, 0.25f).SetEase(tw::Ease::InBack);
  }
  const int x = Kelvora::remoteConfig().level_completed_claim_x;
  const int amount = AdRewardAmount(CurrentMultiplier());
  // The count starts from the sum before the ad factor: 375 with a factor of 5 runs from 75 to
  // 375. A factor of zero would divide by zero, so the count then starts at the final amount.
  CountReward(x != 0 ? amount / x : amount, amount);
  if (SaveData* save = GameManager::saveData()) save->AddCoins(amount);
  FlyCoins(amount);
}

// Refusing the ad pays the plain reward through Claim, with the same single-claim guard.
void UIHighscore::OnNoThanks() {
  if (claimed || adRunning) return;
  offerAdClaim = false;
  Claim();
  if (noThanks) noThanks->SetActive(false);
  // Its timer stops too: an ad that became ready after the claim would be watched for nothing.
  if (adClaimBtn) adClaimBtn->SetInteractable(false, true);
}

// Only the label is animated here; the amounts paid are settled by the caller.
void UIHighscore::CountReward(int from, int to) {
  if (!rewardValueText) return;
  engine::Ref<engine::Text> label = rewardValueText;
  tw::To<float>(
      rewardValueText.get(), [from] { return static_cast<float>(from); },
      [label](const float& v) {
        if (label) label->text = RewardText(v);
      },
      static_cast<float>(to), 1);
}

void UIHighscore::FlyCoins(int amount) {
  GameResources* resources = SceneRefs::gameResources().get();
  UICurrencies* currencies = SceneRefs::uiCurrencies().get();
  UICurrency* counter = currencies ? currencies->GetCurrency(CurrencyType::Coins) : nullptr;
  // Bound weakly, as the flight may outlast the screen. The same callback serves the early exit
  // below, so both ways end in Hide.
  auto done = engine::WeakBind(this, &UIHighscore::OnClaimFlightDone);
  // Nothing to fly (no counter, no icon, nothing won): the screen still closes.
  if (!resources || !resources->flyingCoin || !counter || !rewardIcon || amount < 1) {
    done();
    return;
  }
  // The counter is held by reference and tested on each arrival, since it too may go away during
  // the flight.
  engine::Ref<UICurrency> c = counter;
  FlyingCurrency::FlyRectToRect(resources->flyingCoin.get(), amount, static_cast<engine::RectTransform*>(rewardIcon->transform()), counter->Icon(),
                                {.onReach =
                                     [c](int n) {
                                       if (c) c->Add(n);
                                     },
                                 .onComplete = done,
                                 .maxVisual = kMaxCoinIcons,
                                 .zShift = -1});
}

void UIHighscore::OnClaimFlightDone() { Hide(); }

}  // namespace game
