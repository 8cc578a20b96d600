/*
 * Checks small widgets on a bare UI scene and the buying logic of UICell inside a running game.
 * The widget tests step frames and compare what is shown with the worked-out value. The cell tests
 * build on CellScene, which boots the game and puts together a cell with a buy button and a price
 * label. They set coins and rarity and press the button, so a purchase runs through the cell to
 * the save. TestCell supplies prices and ownership, which keeps the results independent of the
 * game's own tables.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/ui/framework/ChildToggle.h"
#include "game/ui/framework/Fader.h"
#include "game/ui/framework/UICell.h"
#include "game/ui/framework/UISlicedProgress.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"

using namespace game;
using ui_test::UiScene;

namespace {

TEST(SlicedProgress, FillIsClampedInLookButKeptAsGiven) {
  UiScene s;
  auto* track = s.Centered("Track", {0, 0}, {400, 40});
  auto* fill = UiScene::Rect("Fill", track, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {0, 40});
  auto* bar = fill->gameObject()->AddComponent<UISlicedProgress>();
  // On the 400 wide track 1.5 would be 600; the look stops at 400 while GetFill still returns 1.5.
  bar->SetFill(1.5f);
  EXPECT_FLOAT_EQ(fill->rect().width, 400.0f);
  EXPECT_FLOAT_EQ(bar->GetFill(), 1.5f);
  bar->SetFill(-1);
  EXPECT_FLOAT_EQ(fill->rect().width, 0.0f);
  bar->SetFill(0.2f);
  bar->TweenFill(1, 1.0f).SetEase(engine::tween::Ease::Linear);
  // Half of the one-second linear tween from 0.2 to 1: 0.2 plus half of 0.8 is 0.6.
  s.Frame(30);
  EXPECT_NEAR(bar->GetFill(), 0.6f, 0.02f) << "tweens from the fill given, not from the look";
}

TEST(SlicedProgress, KillFillStopsATweenStartedBeforeAnyFill) {
  UiScene s;
  auto* track = s.Centered("Track", {0, 0}, {400, 40});
  auto* fill = UiScene::Rect("Fill", track, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {0, 40});
  auto* bar = fill->gameObject()->AddComponent<UISlicedProgress>();
  // No SetFill comes first, so the tween has to be one that KillFill can find even when it is the
  // bar's first use.
  bar->TweenFill(1, 1.0f);
  s.Frame(15);
  bar->KillFill();
  const float stopped = bar->GetFill();
  EXPECT_GT(stopped, 0.0f);
  s.Frame(30);
  EXPECT_FLOAT_EQ(bar->GetFill(), stopped);
}

TEST(ChildToggle, StartsOnItsSiblingIndexAndCyclesOnRealTime) {
  UiScene s;
  auto* parent = s.Centered("Parent", {0, 0}, {10, 10});
  // These four stand ahead of the cycler and give it sibling index 4. With its three children, the
  // start is 4 mod 3, child 1.
  for (int i = 0; i < 4; ++i) s.Centered("Sibling", {0, 0}, {10, 10}, parent);
  auto* cycler = s.Centered("Cycler", {0, 0}, {10, 10}, parent);
  // Off until its children exist, so the toggle comes to life with all three in place.
  cycler->gameObject()->SetActive(false);
  for (int i = 0; i < 3; ++i) s.Centered("Child", {0, 0}, {10, 10}, cycler);
  cycler->gameObject()->AddComponent<ChildToggle>();
  cycler->gameObject()->SetActive(true);
  engine::Time::SetTimeScale(0);
  s.Frame();
  EXPECT_TRUE(cycler->GetChild(1)->gameObject()->activeSelf()) << "fifth child: 4 mod 3";
  EXPECT_FALSE(cycler->GetChild(0)->gameObject()->activeSelf());
  s.Frame(30);
  EXPECT_TRUE(cycler->GetChild(2)->gameObject()->activeSelf());
  engine::Time::SetTimeScale(1);

  // With no children there is nothing to take a remainder by, so the toggle has to treat this case
  // apart.
  auto* empty = s.Centered("Empty", {0, 0}, {10, 10});
  empty->gameObject()->AddComponent<ChildToggle>();
  s.Frame(60);  // nothing to show, nothing breaks
}

TEST(Fader, FadeInCoversAtOnceAndIsClearAfterHalfASecond) {
  UiScene s;
  auto* go = s.Centered("Fader", {0, 0}, {10, 10})->gameObject();
  auto* group = go->AddComponent<engine::CanvasGroup>();
  // Starts clear, so the jump to 1 can only come from FadeIn.
  group->alpha = 0;
  go->AddComponent<Fader>();
  Fader::FadeIn(0.25f);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  // 15 frames are exactly the 0.25 s delay. The 16 after them make 31, just over half a second, by
  // which time the cover has gone.
  s.Frame(15);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f) << "still covered during the delay";
  s.Frame(16);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  auto* second = s.Centered("Fader2", {0, 0}, {10, 10})->gameObject();
  second->AddComponent<Fader>();
  s.Frame();
  EXPECT_EQ(Fader::Instance()->gameObject(), go) << "a second fader removes itself";
}

// A cell of one item whose ownership the test decides.
class TestCell : public UICell {
 public:
  bool owned = false;
  // One price per rarity, in rising order: Rare costs 200, while Special, number 4, finds no
  // entry.
  std::vector<int> table{100, 200, 300};
  void LoadPrices() override { prices = table; }
  bool IsUnlocked(int) override { return owned; }
};

struct CellScene {
  testing_support::GameHarness h{true};
  TestCell* cell = nullptr;
  engine::Button* buy = nullptr;
  SaveData* save = nullptr;

  CellScene() {
    // EXPECT and not ASSERT, because a fatal assertion returns a value-less `return` that gtest
    // does not allow in a constructor. A negative result means that play was not reached.
    EXPECT_GE(h.StepUntilPlaying(), 0);
    save = GameManager::saveData();
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Cell");
    // Kept off until the button is assigned, so the cell is complete when it first becomes active.
    go->SetActive(false);
    cell = go->AddComponent<TestCell>();
    auto* buyGo = engine::GameObject::CreateWith<engine::RectTransform>("Buy", go->transform());
    buyGo->AddComponent<engine::Image>();
    buy = buyGo->AddComponent<engine::Button>();
    // The label sits under the button, where the tests look for it with GetComponentInChildren.
    engine::GameObject::CreateWith<engine::RectTransform>("Price", buyGo->transform())->AddComponent<engine::Text>();
    cell->buyButton = buy;
    go->SetActive(true);
  }
};

TEST(ShopCell, ExactCoinsBuyAndLeaveNothingOneShortDoesNothing) {
  CellScene s;
  s.cell->SetRarity(Rarity::Rare);
  EXPECT_EQ(s.cell->price, 200);
  int selected = 0;
  s.cell->OnSelect = [&](UICell*) { ++selected; };
  s.save->coins = 199;
  s.buy->Press();
  EXPECT_EQ(s.save->coins, 199);
  EXPECT_EQ(selected, 0);
  s.save->coins = 200;
  // The coins were changed directly in the save, so the cell is asked to refresh its button before
  // it is read.
  s.cell->UpdateBuyButton();
  EXPECT_EQ(s.buy->GetComponentInChildren<engine::Text>()->text, "200<sprite=\"coin\" index=0>");
  s.buy->Press();
  EXPECT_EQ(s.save->coins, 0);
  EXPECT_EQ(selected, 1);
  EXPECT_FALSE(s.buy->gameObject()->activeSelf());
}

// A price the coins do not cover stands on the grey pill, still readable.
TEST(ShopCell, AnUnaffordablePriceStaysReadableOnItsGreyPill) {
  CellScene s;
  s.cell->SetRarity(Rarity::Rare);
  s.save->coins = 199;
  s.cell->UpdateBuyButton();
  EXPECT_EQ(s.buy->GetComponent<engine::Image>()->sprite, s.cell->inactiveBuyButtonSprite);
  EXPECT_GE(s.buy->GetComponentInChildren<engine::Text>()->color.a, 0.7f);
}

TEST(ShopCell, RarityWithoutAPriceIsNotForSale) {
  // Created before the scene, so it is already listening when the rarity is set.
  testing_support::LogCapture log;
  CellScene s;
  // Far more than any price in the table, so a refusal can only come from the missing price.
  s.save->coins = 100000;
  s.cell->SetRarity(Rarity::Special);  // four rarities, three prices
  EXPECT_TRUE(log.Contains("No price for rarity 4"));
  EXPECT_FALSE(s.cell->buyable());
  // Called directly and not through the button, so the refusal has to come from the cell itself.
  s.cell->OnBuyClicked();
  EXPECT_EQ(s.save->coins, 100000);
  s.cell->UpdateBuyButton();
  EXPECT_FALSE(s.buy->gameObject()->activeSelf());
  s.cell->SetRarity(Rarity::Invalid);
  EXPECT_TRUE(log.Contains("Rarity not set."));
}

}  // namespace
