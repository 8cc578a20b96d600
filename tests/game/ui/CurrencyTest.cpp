/*
 * Checks how currency is shown on its way to the player: icons that fly and pay out, the counter
 * that counts up, and the pool of floating world texts. Flight starts a group of icons and records
 * each payment and completion, with a near target for quick arrival and a far one that keeps icons
 * in the air. Prefabs are registered by name and looked up first, since a later test may find them
 * already there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "game/ui/screens/FlyingCurrency.h"
#include "game/ui/screens/UICurrency.h"
#include "game/ui/screens/WorldTextHelper.h"

using namespace game;
using ui_test::UiScene;

namespace {

const engine::Prefab& TestCoin() {
  if (const engine::Prefab* p = engine::Prefab::Find("TestFlyingCoin")) return *p;
  return engine::Prefab::Register("TestFlyingCoin", [] {
    auto* root = engine::GameObject::Create("TestFlyingCoin");
    engine::GameObject::Create("visual", root->transform());
    // Skips the pop-in, so that flight times in the tests start at the spawn.
    root->AddComponent<FlyingCurrency>()->instantFly = true;
    return root;
  });
}

// The rectangles are created from s by their initialisers, so s must stay declared before them.
// The callbacks hold a pointer to the object, so a Flight must not be copied or moved while icons
// are flying.
struct Flight {
  UiScene s;
  engine::RectTransform* from = s.Centered("From", {0, 0}, {0.2f, 0.2f});
  engine::RectTransform* near = s.Centered("Near", {0, 0}, {0.2f, 0.2f});
  engine::RectTransform* far = s.Centered("Far", {20000, 0}, {10, 10});
  std::vector<int> paid;
  int completions = 0;

  void Fly(int amount, int maxVisual, engine::RectTransform* to) {
    FlyingCurrency::FlyRectToRect(
        &TestCoin(), amount, from, to,
        {.onReach = [this](int n) { paid.push_back(n); },
         .onComplete = [this] { ++completions; },
         .maxVisual = maxVisual});
  }
  int Alive() { return static_cast<int>(engine::FindObjectsOfType<FlyingCurrency>().size()); }
};

TEST(FlyingCurrency, IconsCarryTheWholeAmountTheLastOneTheRest) {
  struct Case {
    int amount, maxVisual;
    std::vector<int> paid;
  };
  // Each icon carries amount / maxVisual in whole numbers, at least 1, and the last takes what is
  // left: 100 over 7 gives six of 14, which is 84, and one of 16. An amount of 5 with room for 50
  // makes five icons, and 0 makes none.
  const Case cases[] = {{12, 7, {1, 1, 1, 1, 1, 1, 6}}, {5, 50, {1, 1, 1, 1, 1}}, {0, 7, {}}, {100, 7, {14, 14, 14, 14, 14, 14, 16}}};
  for (const Case& c : cases) {
    Flight f;
    f.Fly(c.amount, c.maxVisual, f.near);
    f.s.Frame(60);
    std::vector<int> paid = f.paid;
    // Payments are compared as a set of amounts, without regard to the order of arrival.
    std::sort(paid.begin(), paid.end());
    std::vector<int> expected = c.paid;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(paid, expected) << c.amount << " / " << c.maxVisual;
    // An amount of zero flies nothing and does not report completion either.
    EXPECT_EQ(f.completions, c.amount > 0 ? 1 : 0);
  }
}

TEST(FlyingCurrency, GroupsSpawnWithinOneAndAHalfSeconds) {
  // The pause between icons is 1.5 s divided by their number: 1.5 / 30 is 0.05 and 1.5 / 100 is
  // 0.015.
  EXPECT_FLOAT_EQ(FlyingCurrency::Stagger(30), 0.05f);
  EXPECT_FLOAT_EQ(FlyingCurrency::Stagger(100), 0.015f);
  for (int count : {30, 100}) {
    Flight f;
    // The far target keeps early icons from landing, so the number alive equals the number spawned
    // so far. At 1.37 s that is about 27 of 30, or 91 of 100.
    f.Fly(count, 100, f.far);
    f.s.Frame(82);  // 1.37 s
    EXPECT_LT(f.Alive(), count);
    EXPECT_GT(f.Alive(), count * 8 / 10);
    f.s.Frame(9);  // 1.52 s
    EXPECT_EQ(f.Alive(), count);
  }
}

TEST(FlyingCurrency, UnreachableTargetArrivesAfterFiveSecondsOfFlight) {
  Flight f;
  // A limit of one icon puts the whole amount of 3 on it, so a single payment of 3 is expected.
  f.Fly(3, 1, f.far);
  f.s.Frame(2);
  ASSERT_EQ(f.Alive(), 1);
  f.s.Frame(290);  // 4.9 s of flight
  EXPECT_TRUE(f.paid.empty());
  // This brings the total to 412 frames, almost 7 s, well past the limit of five.
  f.s.Frame(120);
  EXPECT_EQ(f.paid, std::vector<int>{3});
  EXPECT_EQ(f.completions, 1);
  // The icon pays before its object is gone, so a few frames pass before counting again.
  f.s.Frame(2);
  EXPECT_EQ(f.Alive(), 0);
}

// The flight's time scale covers each icon's pop-in, not only the wait before it.
TEST(FlyingCurrency, TheTimeScaleAlsoSpeedsUpThePopIn) {
  // This coin leaves instantFly unset, so its pop-in plays before it flies.
  const engine::Prefab* popping = engine::Prefab::Find("TestPoppingCoin");
  if (!popping)
    popping = &engine::Prefab::Register("TestPoppingCoin", [] {
      auto* root = engine::GameObject::Create("TestPoppingCoin");
      engine::GameObject::Create("visual", root->transform());
      root->AddComponent<FlyingCurrency>();
      return root;
    });
  for (float timeScale : {1.0f, 2.0f}) {
    Flight f;
    FlyingCurrency::FlyPointToRect(popping, 1, {0, 0, 0}, f.far, {.maxVisual = 1, .timeScale = timeScale});
    f.s.Frame(20);  // a third of a second: past a pop-in of 0.5 s at double speed only
    std::vector<FlyingCurrency*> icons = engine::FindObjectsOfType<FlyingCurrency>();
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons.front()->flying, timeScale > 1) << timeScale;
  }
}

TEST(CurrencyCounter, CountsUpFromAPlainNumberOrFromZero) {
  UiScene s;
  auto* go = s.Centered("Coins", {0, 0}, {100, 50})->gameObject();
  go->SetActive(false);
  auto* counter = go->AddComponent<UICurrency>();
  counter->value = s.Centered("Value", {0, 0}, {100, 50}, go->transform())->gameObject()->AddComponent<engine::Text>();
  go->SetActive(true);
  EXPECT_EQ(counter->value->text, "0") << "no saved game: 0";
  counter->Add(5);
  counter->Add(7);
  // Add changes the text at once: 5 and then 7 give 12 without a frame in between.
  EXPECT_EQ(counter->value->text, "12");
  // The comma keeps this from being read as a plain number. With no saved game the balance is 0,
  // so the count ends there.
  counter->value->text = "1,250";
  counter->UpdateCurrency(0.5f, 0);
  s.Frame(40);
  EXPECT_EQ(counter->value->text, "0") << "an unreadable number counts from 0 to the balance";
}

TEST(WorldTexts, TheSixteenthTextReusesTheOldestLabel) {
  UiScene s;
  const engine::Prefab& label = engine::Prefab::Find("TestWorldText") ? *engine::Prefab::Find("TestWorldText")
                                : engine::Prefab::Register("TestWorldText", [] {
                                    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Label");
                                    go->AddComponent<engine::Text>();
                                    return go;
                                  });
  auto* go = s.Centered("WorldTexts", {0, 0}, {10, 10})->gameObject();
  go->SetActive(false);
  auto* helper = go->AddComponent<WorldTextHelper>();
  // The prefab must be set before activation, because the pool of 15 labels is built from it then.
  helper->worldTextPrefab = &label;
  go->SetActive(true);
  ASSERT_EQ(helper->pool.size(), 15u);
  engine::Text* oldest = helper->pool.front()->text.get();
  // A label that is used moves to the back of the pool. After 15 texts the first label is at the
  // front again, so text 16 lands on it and sends it to the back.
  for (int i = 1; i <= 16; ++i) helper->ShowText(std::to_string(i), {0, 0, 5}, 0, 1, engine::Color::White(), 40);
  EXPECT_EQ(helper->pool.back()->text.get(), oldest);
  EXPECT_EQ(oldest->text, "16");
  EXPECT_EQ(helper->pool.size(), 15u);
  s.Frame(70);
  EXPECT_FALSE(oldest->gameObject()->activeSelf()) << "hidden once its float ends";
}

}  // namespace
