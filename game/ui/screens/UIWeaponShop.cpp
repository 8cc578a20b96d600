/*
 * Fills a list with one cell per locked gun, or a single out-of-stock cell, and pays coins for a
 * watched ad. Awake records the ad button's resting x before it fills the list, and OnEnable uses
 * that x to put the button back when the panel slides in. A closed cell reports to ExitCheck,
 * which can lead to Exit. Exit slides the panel out and hides the screen only when the slide ends,
 * and the HUD that OnEnable switched off comes back at that point.
 */
#include "game/ui/screens/UIWeaponShop.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakBind.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/core/TransformExtensions.h"
#include "game/core/Utilities.h"
#include "game/publishing/Kelvora.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/screens/FlyingCurrency.h"
#include "game/ui/screens/UICurrencies.h"
#include "game/ui/screens/UICurrency.h"
#include "game/ui/screens/UIShopCell.h"
#include "game/ui/screens/UIWeaponSelection.h"
#include "game/ui/screens/WatchAdButton.h"

namespace game {

namespace {
using engine::tween::Ease;
constexpr const char* kCashPlacement = "ad_rewarded_shop_cash";
// The anchored x the ad button slides to when it leaves; its resting x is kept in adButtonX_.
constexpr float kAdButtonAway = 1133;

void ShowHud(bool shown) {
  if (UIController* ui = SceneRefs::uiController().get()) ui->ShowGameplay(shown);
}
}  // namespace

std::vector<GunType> UIWeaponShop::GunsSortedByRarity(const std::vector<GunType>& types) {
  return UIWeaponSelection::GunsSortedByRarity(types);
}

void UIWeaponShop::Awake() {
  // OnEnable writes this x back, so it has to be read while the button still stands at its place
  // in the layout.
  if (auto* rect = AdRect()) adButtonX_ = rect->anchoredPosition().x;
  FillShop();
}

engine::RectTransform* UIWeaponShop::AdRect() const {
  // The cast gives null for a plain transform, so callers have to test the result even when
  // adButton is set.
  return adButton ? dynamic_cast<engine::RectTransform*>(adButton->transform()) : nullptr;
}

void UIWeaponShop::FillShop() {
  // Old cells go first, so that a refill does not add to them. The ad button is set up before the
  // early returns below, and so works even without a save or a list.
  if (gunsList) TransformExtensions::DestroyChildren(gunsList.get());
  SetupAdButton();
  SaveData* save = GameManager::saveData();
  if (!save || !gunsList) return;
  if (!save->unlocks.HasLockedPricedGun()) {
    if (outOfStockCell) engine::Instantiate(*outOfStockCell, gunsList.get());
    return;
  }
  std::vector<GunType> locked;
  // With an order of "3,1,2" and gun 1 owned, the list holds 3 and 2 before the sort by rarity.
  for (int type : Utilities::Split(Kelvora::remoteConfig().weapon_shop_order, ','))
    if (!save->unlocks.IsGunUnlocked(static_cast<GunType>(type))) locked.push_back(static_cast<GunType>(type));
  locked = GunsSortedByRarity(locked);
  for (GunType type : locked) engine::Log::Info(std::to_string(static_cast<int>(type)));
  for (GunType type : locked) {
    if (save->unlocks.IsGunUnlocked(type) || !cellPrefab) continue;
    auto* cell = engine::InstantiateAs<UIShopCell>(*cellPrefab, gunsList.get());
    if (!cell) continue;
    // The callback is attached before Setup runs, so it is in place for whatever the cell does
    // from then on.
    cell->onCellClosed = engine::WeakBind(this, &UIWeaponShop::ExitCheck);
    cell->Setup(type);
  }
}

// Runs with every fill, but WatchAdButton::Setup ignores later calls, so the placement and
// callbacks stay those of the first one. The amount on the label is read from the remote config
// afresh each time. The null failure callback is allowed, as the button tests it before calling.
void UIWeaponShop::SetupAdButton() {
  const int reward = Kelvora::remoteConfig().weapon_shop_ad_reward_amount;
  if (WatchAdButton* ad = adButton.get()) {
    ad->Setup(kCashPlacement, engine::WeakBind(this, &UIWeaponShop::OnWatchAdCash), nullptr, 10);
  }
  if (rewardAmount) rewardAmount->text = engine::Format("+{0}", reward);
}

void UIWeaponShop::OnWatchAdCash() {
  // Disabled first, so that the button takes no second press while the coins fly.
  if (WatchAdButton* ad = adButton.get())
    if (auto* b = ad->GetComponent<engine::Button>()) b->SetInteractable(false);
  const int reward = Kelvora::remoteConfig().weapon_shop_ad_reward_amount;
  // The coins are credited before the flight starts. The flight only moves the shown counter, so
  // closing the shop halfway does not lose the reward.
  if (SaveData* save = GameManager::saveData()) save->AddCoins(reward);
  UICurrencies* currencies = SceneRefs::uiCurrencies().get();
  UICurrency* coins = currencies ? currencies->GetCurrency(CurrencyType::Coins) : nullptr;
  GameResources* resources = SceneRefs::gameResources().get();
  auto* from = rewardAmount ? dynamic_cast<engine::RectTransform*>(rewardAmount->transform()) : nullptr;
  engine::Ref<UIWeaponShop> self = this;
  auto done = [self] {
    if (self) self->HideAdButton(true);
  };
  if (!coins || !from || !resources || !resources->flyingCoin) {
    // Nothing to fly to: the balance is shown at once.
    if (coins) coins->UpdateCurrency(0, 0);
    done();
    return;
  }
  // The counter belongs to another screen part and may go while coins are in the air, so each
  // landing tests the reference before adding its share.
  engine::Ref<UICurrency> counter = coins;
  FlyingCurrency::FlyRectToRect(
      resources->flyingCoin.get(), reward, from, coins->Icon(),
      {.onReach =
           [counter](int n) {
             if (counter) counter->Add(n);
           },
       .onComplete = done,
       .maxVisual = 100,
       .zShift = -1});
}

// With disable set, the button's object is switched off after the slide, and OnEnable then leaves
// it away. Without it the object stays active, which is what lets OnEnable bring the button back
// at the next opening.
void UIWeaponShop::HideAdButton(bool disable) {
  engine::RectTransform* rect = AdRect();
  if (!rect) return;
  engine::Ref<engine::GameObject> go = rect->gameObject();
  engine::tween::AnchorPosX(*rect, kAdButtonAway, 0.25f)
      .SetEase(Ease::InBack)
      .SetUpdate(true)
      .OnComplete([go, disable] {
        if (go) go->SetActive(!disable);
      });
}

float UIWeaponShop::PanelHeight() const { return panel ? panel->sizeDelta().y : 0; }

void UIWeaponShop::OnEnable() {
  UIPanel::OnEnable();
  ShowHud(false);
  // An ad button that slid away on the last exit comes back with the shop.
  if (engine::RectTransform* ad = AdRect(); ad && ad->gameObject()->activeSelf()) {
    // A slide out that is still running would go on moving the button after its x is restored.
    engine::tween::Kill(ad);
    ad->SetAnchoredPosition({adButtonX_, ad->anchoredPosition().y});
  }
  if (engine::RectTransform* p = panel.get()) {
    engine::tween::Kill(p);
    // The panel starts one full height below its anchor: with a height of 800 it rises from y =
    // -800 to 30.
    p->SetAnchoredPosition({p->anchoredPosition().x, -PanelHeight()});
    engine::tween::AnchorPosY(*p, 30, 0.25f).SetEase(Ease::OutBack).SetUpdate(true);
  }
}

// Without a panel there is nothing to slide, so the shop closes at once; otherwise the end of the
// tween closes it.
void UIWeaponShop::Exit() {
  if (adButton && adButton->gameObject()->activeSelf()) HideAdButton(false);
  engine::RectTransform* p = panel.get();
  if (!p) {
    CloseWeaponShop();
    return;
  }
  // An opening slide may still be running, and two tweens must not drive the same y.
  engine::tween::Kill(p);
  engine::tween::AnchorPosY(*p, -PanelHeight(), 0.25f)
      .SetEase(Ease::InBack)
      .SetUpdate(true)
      .OnComplete(engine::WeakBind(this, &UIWeaponShop::CloseWeaponShop));
}

void UIWeaponShop::CloseWeaponShop() {
  Hide();
  ShowHud(true);
}

void UIWeaponShop::ExitCheck() {
  if (!gunsList) return;
  for (engine::Transform* child : gunsList->children()) {
    if (child->gameObject()->activeSelf()) break;
    engine::tween::DelayedCall(0.25f, engine::WeakBind(this, &UIWeaponShop::Exit), true);
  }
}

}  // namespace game
