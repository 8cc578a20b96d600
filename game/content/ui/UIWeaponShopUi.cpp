/*
 * Builds the gun shop: a full-screen dim, a tall panel standing near the bottom edge, and on it
 * the ribbon, the close button, the ad offer and a masked grid. The UIWeaponShop component is
 * added early, since the two helpers store their nodes in its fields. The grid is left empty and
 * the shop is given the cell templates to fill it with. The screen is returned inactive.
 */
#include "game/content/ui/UIWeaponShopUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/UiStyle.h"
#include "game/content/ui/LocalizedLabels.h"
#include "game/content/ui/ScreenMotion.h"
#include "game/content/ui/GunCellsUi.h"
#include "game/ui/framework/BackButton.h"
#include "game/ui/screens/UIWeaponShop.h"
#include "game/ui/screens/WatchAdButton.h"

namespace game {
namespace {
using engine::Color;
using engine::RectTransform;
using Style = UiStyle::ButtonStyle;

constexpr float kPanelHeight = 1560;

// Adds the coin and the amount to an ad button. Both sit under the object that holds _watchAd, so
// they show and hide with it instead of staying visible in the button's other states.
void BuildAdOffer(RectTransform* panel, UIWeaponShop* shop) {
  WatchAdButton* ad = UiStyle::AdButton(panel, "AdButton", "", {0.5f, 1}, {0, -250}, {560, 150});
  auto* ready = static_cast<RectTransform*>(ad->_watchAd->transform());
  RectTransform* reward = UiStyle::Node("RewardAmount", ready, {0.5f, 0.5f}, {60, 2}, {300, 120});
  UiStyle::Picture(UiStyle::Node("Coin", reward, {0, 0.5f}, {-10, 0}, {90, 90}), "coin", Color::White());
  shop->rewardAmount = UiStyle::Label(reward, "+200", UiStyle::kButtonSize, UiStyle::Paper(), UiStyle::TitleFont(), true);
  shop->adButton = ad;
}

void BuildGrid(RectTransform* panel, UIWeaponShop* shop) {
  // The list ends above the banner strip at the foot of the screen, and three
  // rows of cells (every gun on sale) fit in it.
  RectTransform* mask = UiStyle::Node("ScrollMask", panel, {0.5f, 1}, {0, -370}, {960, 1060}, {0.5f, 1});
  UiStyle::Picture(mask, UiStyle::kRadiusLarge, UiStyle::PaperShade());
  mask->gameObject()->AddComponent<engine::Mask>();
  shop->scrollMask = mask;
  // With 20 units taken off each side the list is 920 by 1020. Three columns need 3 * 290 + 2 * 15
  // = 900 and three rows 3 * 320 + 2 * 20 = 1000, so a fourth row would be cut off by the mask.
  RectTransform* list = UiStyle::Fill("GunsList", mask, {20, 20}, {-20, -20});
  auto* grid = list->gameObject()->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = {290, 320};
  grid->spacing = {15, 20};
  grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  grid->childAlignment = engine::TextAnchor::UpperCenter;
  shop->gunsList = list;
}

}  // namespace

UIWeaponShop* BuildWeaponShop(engine::Transform* canvas) {
  RectTransform* root = UiStyle::Fill("UIWeaponShop", canvas);
  UiStyle::Picture(root, nullptr, UiStyle::Dim(), true);
  auto* shop = root->gameObject()->AddComponent<UIWeaponShop>();
  shop->usesPerspective = true;

  // Anchored and pivoted at the bottom, so the panel stands 30 units above the screen's edge
  // whatever the screen's height.
  RectTransform* panel = UiStyle::Node("Panel", root, {0.5f, 0}, {0, 30}, {1020, kPanelHeight}, {0.5f, 0});
  shop->panel = panel;
  UiStyle::Picture(UiStyle::Node("Shadow", panel, {0.5f, 0.5f}, {0, -20}, {1080, kPanelHeight + 60}), "shadow",
                   Color(0, 0, 0, 0.32f));
  UiStyle::Picture(UiStyle::Fill("Card", panel), UiStyle::kRadiusLarge, UiStyle::Paper(), true);
  localized_labels::Localize(UiStyle::Ribbon(panel, "GUN SHOP", 700, UiStyle::Orange()), "gun_shop");
  // The ribbon is looked up by name among the panel's children, so this has to follow the Ribbon
  // call above.
  screen_motion::DropIn(static_cast<RectTransform*>(panel->Find("Ribbon")), 0.2f);
  engine::Button* close = UiStyle::RoundButton(panel, "Close", "icon_close", Style::Danger, {1, 1}, {-20, -20}, 110);
  engine::Ref<UIWeaponShop> ref = shop;
  close->onClick->AddPersistentListener("Exit", [ref] {
    if (ref) ref->Exit();
  });
  root->gameObject()->AddComponent<BackButton>()->buttonToCall = close;
  BuildAdOffer(panel, shop);
  BuildGrid(panel, shop);

  shop->cellPrefab = engine::Prefab::Find("UIShopCell");
  shop->outOfStockCell = engine::Prefab::Find("OutOfStockCell");
  root->gameObject()->SetActive(false);
  return shop;
}

}  // namespace game
