/*
 * Drives one shop cell through its locked, buyable and selected looks, and handles its buy and
 * equip clicks. The first enable binds the buttons and finds the background images; SetRarity then
 * chooses the backgrounds and the price. Buying takes the coins and goes on through the same
 * Select path as equipping. The owner follows along through the OnActivate and OnSelect callbacks,
 * while the balance comes from the shared save data.
 */
#include "game/ui/framework/UICell.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/WeakBind.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/ui/screens/UICurrencies.h"

namespace game {

void UICell::OnEnable() {
  if (!bound_) Bind();
}

// Once: a cell enabled again keeps its listeners, so each click runs each action once.
void UICell::Bind() {
  // SetRarity skips images that are not set, so the cell has to be enabled once before it for the
  // images found here to get their sprites.
  bound_ = true;
  if (auto* own = GetComponent<engine::Button>())
    own->onClick->AddListener(engine::WeakBind(this, &UICell::OnCellClicked));
  if (selectedState) selectedImage = selectedState->GetComponent<engine::Image>();
  if (inactiveState) inactiveImage = inactiveState->GetComponent<engine::Image>();
  if (buyButton) buyButton->onClick->AddListener(engine::WeakBind(this, &UICell::OnBuyClicked));
  if (equipButton) equipButton->onClick->AddListener(engine::WeakBind(this, &UICell::Select));
}

void UICell::OnCellClicked() {
  if (OnActivate) OnActivate(this);
  if (IsUnlocked(skinId) && equipButton) equipButton->gameObject()->SetActive(true);
}

void UICell::OnBuyClicked() {
  SaveData* save = GameManager::saveData();
  // The price is checked again at the click, as the balance may have changed since the button was
  // drawn. With 250 coins and a price of 300 the result is -50 and nothing is bought.
  if (!save || !buyable_ || save->coins - price < 0) return;
  save->AddCoins(-price);
  if (UICurrencies* counters = SceneRefs::uiCurrencies().get())
    if (UICurrency* coins = counters->GetCurrency(CurrencyType::Coins)) coins->UpdateCurrency(0.5f, 0.2f);
  Select();
  // Has to follow Select, whose Deactivate refreshes the buy button and can show it again.
  if (buyButton) buyButton->gameObject()->SetActive(false);
  if (OnActivate) OnActivate(this);
}

void UICell::Select() {
  // The owner is told before this cell changes its own look, so a callback that deselects every
  // cell does not undo the selection.
  if (OnSelect) OnSelect(this);
  SetSelected();
  Deactivate();
}

void UICell::SetSelected() {
  if (selectedState) selectedState->SetActive(true);
  if (inactiveState) inactiveState->SetActive(false);
}

void UICell::SetDeselected() {
  if (selectedState) selectedState->SetActive(false);
  if (inactiveState) inactiveState->SetActive(true);
}

void UICell::Deactivate() {
  UpdateBuyButton();
  if (equipButton) equipButton->gameObject()->SetActive(false);
}

void UICell::SetRarity(Rarity rarity) {
  LoadPrices();
  const engine::Sprite* normal = nullptr;
  const engine::Sprite* active = nullptr;
  switch (rarity) {
    // This return and the default one leave the backgrounds, the price and buyable_ as they were.
    case Rarity::Invalid: engine::Log::Error("Rarity not set."); return;
    case Rarity::Uncommon: normal = uncommonBg, active = uncommonBgActive; break;
    case Rarity::Rare: normal = rareBg, active = rareBgActive; break;
    case Rarity::Epic: normal = epicBg, active = epicBgActive; break;
    case Rarity::Special: normal = specialBg, active = specialBgActive; break;
    default: return;
  }
  if (inactiveImage) inactiveImage->sprite = normal;
  if (selectedImage) selectedImage->sprite = active;
  // A price list too short for the rarity is a content error: the cell is not for
  // sale rather than free.
  const size_t index = static_cast<size_t>(rarity) - 1;
  // Prices start at the rarity with value 1, so value 2 reads prices[1] and needs a list of at
  // least two.
  buyable_ = index < prices.size();
  if (buyable_) price = prices[index];
  else engine::Log::Error("No price for rarity " + std::to_string(static_cast<int>(rarity)) + ".");
}

void UICell::UpdateBuyButton() {
  // For an unlocked skin the button is left as it is, neither shown nor hidden.
  if (IsUnlocked(skinId) || !buyButton) return;
  if (!buyable_) {
    buyButton->gameObject()->SetActive(false);
    return;
  }
  engine::Text* label = buyButton->GetComponentInChildren<engine::Text>(true);
  if (label) label->text = std::to_string(price) + "<sprite=\"coin\" index=0>";
  buyButton->gameObject()->SetActive(true);
  SaveData* save = GameManager::saveData();
  // Having exactly the price is enough: 300 coins for 300 leaves 0. Without save data the price
  // counts as out of reach.
  const bool affordable = save && save->coins - price >= 0;
  if (auto* image = buyButton->GetComponent<engine::Image>())
    image->sprite = affordable ? _defaultBuyButtonSprite : inactiveBuyButtonSprite;
  // The grey pill says the price is out of reach; the price itself stays readable.
  if (label) label->color.a = affordable ? 1.0f : kUnaffordableTextAlpha;
}

}  // namespace game
