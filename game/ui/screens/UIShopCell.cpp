/*
 * Fills a shop cell for one gun and carries out its purchase. Setup looks up the template and the
 * price, and either removes the cell or wires the button and builds the model. A click then goes
 * through TryBuy, which charges the save, unlocks the gun and shows the purchase marks, or floats
 * a note when coins are short. The parsed price table is shared between cells through the current
 * Context.
 */
#include "game/ui/screens/UIShopCell.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakBind.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/core/Utilities.h"
#include "game/core/ValueLimits.h"
#include "game/physics/Gun.h"
#include "game/publishing/Kelvora.h"
#include "game/publishing/KelvoraLocalizationText.h"
#include "game/ui/screens/UICurrencies.h"
#include "game/ui/screens/UICurrency.h"
#include "game/ui/screens/UIWeaponShop.h"

namespace game {

namespace {
using engine::tween::Ease;
}  // namespace

// `parsed` is kept apart from `pairs`, so a table that comes out empty is not parsed again for the
// next cell.
struct UIShopCell::PriceTable {
  bool parsed = false;
  std::vector<std::vector<int>> pairs;
};

const std::vector<std::vector<int>>& UIShopCell::Prices() {
  auto& table = engine::Context::Current().Require<PriceTable>();
  if (!table.parsed) {
    table.parsed = true;
    table.pairs = JsonWrap2<int>::FromJson(Kelvora::remoteConfig().gun_prices, "[[1,2000]]");
    // Clamped once, before a cell can read a price from the table.
    ValueLimits::ClampPriceRows(table.pairs, "gun_prices");
  }
  return table.pairs;
}

void UIShopCell::Awake() {
  button = GetComponentInChildren<engine::Button>(true);
  if (notEnoughCoins)
    if (auto* rect = dynamic_cast<engine::RectTransform*>(notEnoughCoins->transform()))
      notEnoughCoinsStart = rect->anchoredPosition();
  shop = GetComponentInParent<UIWeaponShop>(true);
}

void UIShopCell::Setup(GunType gun) {
  GameResources* resources = SceneRefs::gameResources().get();
  const GunTemplate* tmpl = resources ? resources->GetGun(gun) : nullptr;
  if (tmpl) data = tmpl->data;
  SetGun(tmpl, false);
  // Zero scale hides the marks until ShowPurchased scales them up to 1.
  if (purchasedCheckbox) purchasedCheckbox->SetLocalScale(engine::Vector3(0));
  if (purchasedRibbon) purchasedRibbon->SetLocalScale(engine::Vector3(0));
  price = 0;
  // The first matching row wins: with rows [1,2000] and [1,500], gun type 1 costs 2000. Rows with
  // fewer than two numbers are skipped, and no match leaves the price at 0.
  for (const auto& pair : Prices()) {
    if (pair.size() >= 2 && pair[0] == static_cast<int>(gun)) {
      price = pair[1];
      break;
    }
  }
  if (priceText) priceText->text = std::to_string(price);
  // A gun without a price, or one the resources lack, is not for sale.
  if (price == 0 || !tmpl) {
    engine::Destroy(gameObject());
    return;
  }
  if (engine::Button* b = button.get()) {
    // Cleared first, so a second Setup doesn't leave two listeners that would charge twice for one
    // click.
    b->onClick->RemoveAllListeners();
    b->SetInteractable(true);
    b->onClick->AddListener(engine::WeakBind(this, &UIShopCell::OnClick));
  }
  if (nameText) nameText->text = KelvoraLocalizationText::NameText("gun", data.name, TextTransformation::AsIs);
  if (Gun* model = CreateModel(*tmpl, weaponHolder.get(), "Shop")) {
    gunModel = model;
    model->SetUIMaterial(2);
  }
}

void UIShopCell::OnClick() { TryBuy(); }

void UIShopCell::TryBuy() {
  SaveData* save = GameManager::saveData();
  if (!save) return;
  if (!save->HasEnoughCoins(price)) {
    FloatNotEnoughCoins();
    return;
  }
  // Reached after the coin check, so the price is covered; the charge and the unlock happen in the
  // same call.
  save->AddCoins(-price);
  save->unlocks.UnlockGun(data.gunType, true);
  if (UICurrencies* currencies = SceneRefs::uiCurrencies().get())
    if (UICurrency* coins = currencies->GetCurrency(CurrencyType::Coins)) coins->UpdateCurrency(0.5f, 0.2f);
  // Switched off so that another click can't charge for the same gun again.
  if (button) button->SetInteractable(false);
  ShowPurchased();
}

void UIShopCell::ShowPurchased() {
  // OutBack runs slightly past full size before settling, which makes the marks pop.
  for (engine::Transform* t : {purchasedRibbon.get(), purchasedCheckbox.get()})
    if (t) engine::tween::Scale(*t, 1.0f, 0.15f).SetEase(Ease::OutBack).SetUpdate(true);
}

void UIShopCell::FloatNotEnoughCoins() {
  engine::Text* text = notEnoughCoins.get();
  auto* rect = text ? dynamic_cast<engine::RectTransform*>(text->transform()) : nullptr;
  if (!rect) return;
  // The fade runs on the text and the move on its rect, so both targets are killed. A repeated
  // click restarts the note instead of leaving an old fade to pull the alpha down.
  engine::tween::Kill(text);
  engine::tween::Kill(rect);
  text->gameObject()->SetActive(true);
  rect->SetAnchoredPosition(notEnoughCoinsStart);
  engine::Ref<engine::GameObject> go = text->gameObject();
  // The target is relative: from a start y of 20 the note rises to 170.
  engine::tween::AnchorPosY(*rect, 150, 1.5f)
      .SetRelative()
      .SetEase(Ease::OutSine)
      .SetUpdate(true)
      .OnComplete([go] {
        // The move lasts 1.5 against 1.4 for the fade, so the note is transparent before it is
        // switched off.
        if (go) go->SetActive(false);
      });
  text->color.a = 1;
  engine::tween::Fade(*text, 0.0f, 1.4f).SetEase(Ease::Linear).SetUpdate(true);
}

}  // namespace game
