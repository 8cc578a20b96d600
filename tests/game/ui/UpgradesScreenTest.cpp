/*
 * Opens the upgrades screen from the HUD and buys one upgrade until its levels run out, comparing
 * the row's labels with the upgrade data and the saved level. Saved levels count from 0 while the
 * label counts from 1, so a fresh save reads LEVEL 1 and shows the price at index 0.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/UpgradesData.h"
#include "game/ui/screens/UIUpgrade.h"
#include "game/ui/screens/UIUpgrades.h"
#include "HudFixture.h"

using namespace game;
using hud_test::HudTest;

namespace {

// Gives null when the list holds no row of that type; children without a UIUpgrade are passed
// over.
UIUpgrade* Row(UIUpgrades* screen, UpgradeType type) {
  for (engine::Transform* c : screen->list->children())
    if (auto* row = c->GetComponent<UIUpgrade>(); row && row->upgrade.type == type) return row;
  return nullptr;
}

TEST_F(HudTest, UpgradeBuysRaiseTheLevelAndPriceWithoutCoins) {
  Boot();
  UpgradesData* data = SceneRefs::upgradesData();
  ASSERT_NE(data, nullptr);
  // Added before the screen opens, so that its list is checked against data that already holds the
  // invalid entry.
  data->upgrades.push_back({UpgradeType::Invalid, "NOTHING", {{1, 1}}});
  hud()->OnUpgrades();
  h.Step(30);
  UIUpgrades* screen = hud()->_upgrades.get();
  ASSERT_TRUE(Active(screen));
  EXPECT_EQ(screen->list->childCount(), static_cast<int>(data->upgrades.size()) - 1);  // no row for Invalid

  UIUpgrade* drag = Row(screen, UpgradeType::Drag);
  ASSERT_NE(drag, nullptr);
  const auto& levels = drag->upgrade.levels;
  ASSERT_GE(levels.size(), 3u);
  EXPECT_EQ(drag->levelText->text, "LEVEL 1");
  EXPECT_EQ(drag->priceText->text, std::to_string(levels[0].price));
  drag->buyBtn->Press();
  EXPECT_EQ(drag->levelText->text, "LEVEL 2");
  EXPECT_EQ(drag->priceText->text, std::to_string(levels[1].price));
  EXPECT_EQ(save().upgrades.GetLevel(UpgradeType::Drag), 1);
  EXPECT_EQ(save().coins, 0);

  // Deliberately more buys than there are levels. With 3 levels, one is already bought and 5 more
  // follow, yet the saved level stops at 2 and the label at LEVEL 3.
  for (size_t i = 0; i < levels.size() + 2; ++i) drag->OnBuy();
  EXPECT_EQ(save().upgrades.GetLevel(UpgradeType::Drag), static_cast<int>(levels.size()) - 1);
  EXPECT_EQ(drag->levelText->text, "LEVEL " + std::to_string(levels.size()));
  EXPECT_TRUE(drag->buyBtn->gameObject()->activeSelf());

  screen->Hide();
  h.Step(30);
  EXPECT_FALSE(Active(screen));
}

}  // namespace
