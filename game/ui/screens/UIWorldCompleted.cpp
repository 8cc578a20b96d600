/*
 * Shows the finished world and what the next one unlocks each time the panel opens, and turns
 * leftover hammers into coins. The hammers fly first; the end of their flight pays the conversion
 * and launches the coins, and the first coin to land plays the next button. OnNext may cut this
 * short, so both routes pay through PayConversion, which clears convertingHammers_ and thereby
 * pays only once per visit. The numbers that run up on screen are kept apart from the balance in
 * the save.
 */
#include "game/ui/screens/UIWorldCompleted.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/WeakBind.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Sprites.h"
#include "game/core/CollectionExtensions.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/core/Utilities.h"
#include "game/publishing/Kelvora.h"
#include "game/publishing/KelvoraLocalizationText.h"
#include "game/ui/framework/UIScaleAnim.h"
#include "game/ui/screens/FlyingCurrency.h"
#include "game/ui/screens/UICurrencies.h"

namespace game {

namespace tw = engine::tween;

void UIWorldCompleted::OnEnable() {
  UIPanel::OnEnable();
  Setup();
}

void UIWorldCompleted::Setup() {
  SaveData* save = GameManager::saveData();
  // The save already holds the world now entered. With world 5 there, w is 4: the text shows 4 as
  // the level done, while index 4 picks the fifth entry of the zero-based world list for the icon.
  const int w = save ? save->world - 1 : 0;
  if (worldText) worldText->text = KelvoraLocalizationText::Upper("level_n", std::to_string(w));
  if (glows) {
    // The loop below never ends by itself and Setup runs at each opening, so the previous one is
    // stopped before a new one starts.
    tw::Kill(glows.get());
    tw::Fade(*glows, 0.5f, 1).SetLoops(-1, tw::LoopType::Yoyo);
  }
  GameResources* resources = SceneRefs::gameResources().get();
  const std::vector<WorldInfo>* worlds = resources ? &resources->Levels.worlds : nullptr;
  if (worlds && !worlds->empty()) {
    if (worldIcon) worldIcon->sprite = engine::Sprites::Find(CollectionExtensions::GetWrapped(*worlds, w).icon);
    // Counts the full rounds through the world list. With 10 worlds, w = 23 gives k = 2 and the
    // text shows stage 3; in the first round k is 0 and the text stays empty.
    const int k = w / static_cast<int>(worlds->size());
    if (levelText)
      levelText->text = k <= 0 ? std::string() : KelvoraLocalizationText::Upper("stage_n", std::to_string(k + 1));
  } else if (levelText) {
    levelText->text = "";
  }
  SetupTransfer();
  ShowUnlock();
}

void UIWorldCompleted::OnNext() {
  // Does nothing when the hammer flight has already paid, so pressing late is no second payment.
  PayConversion();
  Hide();
}

void UIWorldCompleted::SetupTransfer() {
  SaveData* save = GameManager::saveData();
  const int n = save ? save->hammers : 0;
  // Set before the flight starts, because the final CalculateTransfer pays only while this is
  // above zero. A negative count in the save becomes 0 here.
  convertingHammers_ = std::max(n, 0);
  if (coinsValue) coinsValue->text = "0";
  if (hammersValue) hammersValue->text = engine::Format("x{0}", n);
  if (n <= 0) {
    if (transfer) transfer->SetActive(false);
    return;
  }
  GameResources* resources = SceneRefs::gameResources().get();
  // The flight can outlast the screen, so its callbacks hold a reference they test first. Each
  // landing reports its own share of the hammers, while the completion passes the full n.
  engine::Ref<UIWorldCompleted> self = this;
  FlyingCurrency::FlyRectToRect(
      resources ? resources->flyingHammer.get() : nullptr, n, hammers.get(), coins.get(),
      {.onReach =
           [self](int amount) {
             if (self) self->CalculateTransfer(amount, false);
           },
       .onComplete =
           [self, n] {
             if (self) self->CalculateTransfer(n, true);
           },
       .delay = kHammerDelay,
       .maxVisual = kMaxHammerIcons});
}

// Rounds up once per call: with a multiplier of 0.5, 3 hammers give 1.5 and so 2 coins.
int UIWorldCompleted::CoinsForHammers(int hammerCount) {
  return static_cast<int>(std::ceil(Kelvora::remoteConfig().hammers_to_coins_multiplier *
                                    static_cast<float>(hammerCount)));
}

// A landing that is not final only raises the number on show. The final call pays and sends the
// coins flying, unless OnNext has paid already; the test must come before PayConversion, which
// sets the count to zero.
void UIWorldCompleted::CalculateTransfer(int hammerCount, bool final) {
  if (!final) transferredCoins += CoinsForHammers(hammerCount);
  else if (convertingHammers_ > 0) {
    PayConversion();
    FlyCoins(CoinsForHammers(hammerCount));
  }
  if (coinsValue) coinsValue->text = engine::Format("x{0}", transferredCoins);
}

// The count is copied and cleared before the coins are added, so a second call finds 0 and
// returns. Without a save it returns earlier and keeps the count. The save's hammers are set to
// the remote start amount for a new level, not to zero.
void UIWorldCompleted::PayConversion() {
  const int n = convertingHammers_;
  SaveData* save = GameManager::saveData();
  if (n <= 0 || !save) return;
  convertingHammers_ = 0;
  save->hammers = Kelvora::remoteConfig().hammers_on_new_level;
  save->AddCoins(CoinsForHammers(n));
}

// Only for show: the balance was paid before this is called, and the counter catches up as
// OnCoinLanded receives each share.
void UIWorldCompleted::FlyCoins(int amount) {
  GameResources* resources = SceneRefs::gameResources().get();
  UICurrencies* currencies = SceneRefs::uiCurrencies().get();
  UICurrency* counter = currencies ? currencies->GetCurrency(CurrencyType::Coins) : nullptr;
  if (!resources || !counter) return;
  FlyingCurrency::FlyRectToRect(resources->flyingCoin.get(), amount, coins.get(), counter->Icon(),
                                {.onReach = engine::WeakBind(this, &UIWorldCompleted::OnCoinLanded),
                                 .maxVisual = kMaxCoinIcons,
                                 .zShift = -1});
}

void UIWorldCompleted::OnCoinLanded(int amount) {
  if (UICurrencies* currencies = SceneRefs::uiCurrencies().get())
    if (UICurrency* counter = currencies->GetCurrency(CurrencyType::Coins)) counter->Add(amount);
  // This runs for each landing, but the button's animation must start only once.
  if (nextShown) return;
  if (nextButton) nextButton->Play(false);
  nextShown = true;
}

// The remote table is a list of pairs, type first and world second. With [[4,2],[7,3]], world 3
// gives type 7. The first match wins, and an entry with fewer than two numbers is passed over.
SpawnableType UIWorldCompleted::GetUnlockForWorld(int world) {
  const auto pairs = JsonWrap2<int>::FromJson(Kelvora::remoteConfig().spawnable_unlocks, "[[]]");
  for (const std::vector<int>& pair : pairs)
    if (pair.size() >= 2 && pair[1] == world) return static_cast<SpawnableType>(pair[0]);
  return SpawnableType::Invalid;
}

void UIWorldCompleted::ShowUnlock() {
  SaveData* save = GameManager::saveData();
  const SpawnableType t = GetUnlockForWorld(save ? save->world : 0);
  if (unlockUI) unlockUI->gameObject()->SetActive(true);
  GameResources* resources = SceneRefs::gameResources().get();
  // Stays null when there are no resources, no unlock for this world or no entry for the type; all
  // three end in the "coming soon" view.
  const SpawnableInfo* info = resources && t != SpawnableType::Invalid ? resources->Spawnables.Find(t) : nullptr;
  if (info) {
    if (unlockName)
      unlockName->text = KelvoraLocalizationText::Upper(
          "name_unlocked", KelvoraLocalizationText::NameText("obstacle", info->name, TextTransformation::ToUpper));
    if (unlockIcon) unlockIcon->sprite = engine::Sprites::Find(info->icon);
    // The unlock is recorded as soon as it is shown and does not wait for the next button.
    if (save) save->unlocks.SetSpawnableUnlocked(t);
  } else {
    if (unlockName) unlockName->text = KelvoraLocalizationText::Upper("coming_soon");
    if (unlockIcon) unlockIcon->sprite = comingSoon;
  }
  tw::TweenSequence seq = tw::NewSequence();
  seq.SetTarget(this);
  if (unlockUI) {
    const engine::Vector2 size = unlockUI->sizeDelta();
    // Only the height grows, from 123 to the size read above; the width is the same at both ends.
    // The text background fades in after this, and the icon pops up alongside that fade, 0.1
    // seconds behind it.
    seq.Append(tw::SizeDelta(*unlockUI, size, 0.5f).From({size.x, 123}));
  }
  if (unlockTextBg) seq.Append(tw::Fade(*unlockTextBg, 1, 0.25f).From(0));
  if (unlockIcon)
    seq.Join(tw::Scale(*unlockIcon->transform(), 1.0f, 0.25f)
                 .From(engine::Vector3(0))
                 .SetEase(tw::Ease::OutBack)
                 .SetDelay(0.1f));
}

}  // namespace game
