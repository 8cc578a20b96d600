#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/CollectionExtensions.h"
#include "game/core/GameUtils.h"
#include "game/core/ObstacleDiffucultyRule.h"
#include "game/core/TransformExtensions.h"
#include "game/core/Utilities.h"
#include "support/EngineHarness.h"
#include "support/LogCapture.h"

using namespace game;
using testing_support::LogCapture;

namespace {

TEST(GameUtilsTest, ArithmeticHelpers) {
  EXPECT_FLOAT_EQ(GameUtils::Remap(75, 150, 0, 4000, 22000), 13000);
  EXPECT_FLOAT_EQ(GameUtils::Remap(200, 150, 0, 4000, 22000), -2000);
  struct Mod {
    int x, m, r;
  } mods[] = {{-1, 4, 3}, {-4, 4, 0}, {5, 4, 1}, {0, 3, 0}};
  for (auto& c : mods) EXPECT_EQ(GameUtils::PositiveModulo(c.x, c.m), c.r) << c.x;
  EXPECT_FLOAT_EQ(GameUtils::Ratio01(3, 0), 0);
  EXPECT_FLOAT_EQ(GameUtils::Ratio01(7, 5), 1);
  EXPECT_FLOAT_EQ(GameUtils::Ratio01(1, 4), 0.25f);
  EXPECT_FLOAT_EQ(GameUtils::LerpUnclamped(2, 1, 3), 5);
  EXPECT_EQ(GameUtils::OrdinalSuffix(12, true), "12th");
  EXPECT_EQ(GameUtils::OrdinalSuffix(22, false), "nd");
}

TEST(GameUtilsTest, ParseIntArray) {
  EXPECT_EQ(GameUtils::ParseIntArray("1,2,30", ','), (std::vector<int>{1, 2, 30}));
  EXPECT_EQ(GameUtils::ParseIntArray("5", ','), (std::vector<int>{5}));
  EXPECT_EQ(GameUtils::ParseIntArray("-3,4", ','), (std::vector<int>{-3, 4}));
  EXPECT_THROW(GameUtils::ParseIntArray("1,,2", ','), std::invalid_argument);
  EXPECT_THROW(GameUtils::ParseIntArray("1,a", ','), std::invalid_argument);
  std::vector<int> out{9};
  EXPECT_FALSE(GameUtils::TryParseIntArray("", ',', out));
  EXPECT_TRUE(out.empty());
}

TEST(CollectionExtensionsTest, ClampedAndWrappedElements) {
  std::vector<int> three{1, 2, 3};
  EXPECT_EQ(CollectionExtensions::GetClamped(three, 7), 3);
  EXPECT_EQ(CollectionExtensions::GetWrapped(three, 4), 2);
  LogCapture logs;
  std::vector<int> none;
  EXPECT_EQ(CollectionExtensions::GetWrapped(none, 2), 0);
  EXPECT_TRUE(logs.Contains("No elements in the list!"));
}

TEST(ObstacleRuleTest, RangesAndDifficulties) {
  struct Case {
    const char* range;
    int value;
    bool in;
  } cases[] = {{"19", 19, true}, {"19", 100, true}, {"19", 18, false}, {"7-12", 7, true},
               {"7-12", 12, true}, {"7-12", 6, false}, {"7-12", 13, false}, {"x-2", 1, false}};
  for (auto& c : cases) {
    ObstacleDiffucultyRule r{c.range, "1"};
    EXPECT_EQ(r.IsInRange(c.value), c.in) << c.range << " " << c.value;
  }
  LogCapture logs;
  EXPECT_FALSE((ObstacleDiffucultyRule{"1-6-9", "1"}.IsInRange(3)));
  EXPECT_TRUE(logs.Contains("Wrong range"));
  EXPECT_EQ((ObstacleDiffucultyRule{"1", "2,3,4"}.GetDifficulties()), (std::vector<int>{2, 3, 4}));
}

TEST(JsonArrayReaderTest, OneAndTwoDimensionalTexts) {
  LogCapture logs;
  EXPECT_EQ(JsonWrap<int>::FromJson("[3,6,12]", ""), (std::vector<int>{3, 6, 12}));
  EXPECT_EQ(JsonWrap<int>::FromJson("{\"array\":[1]}", ""), (std::vector<int>{1}));
  EXPECT_TRUE(logs.lines.empty());

  auto rows = JsonWrap2<int>::FromJson("[[1,500],[3,1000]]", "");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (std::vector<int>{1, 500}));
  EXPECT_EQ(rows[1], (std::vector<int>{3, 1000}));

  auto partial = JsonWrap2<int>::FromJson("[[1,1],[]]", "");
  ASSERT_EQ(partial.size(), 1u);
  EXPECT_EQ(partial[0], (std::vector<int>{1, 1}));
  EXPECT_TRUE(logs.Contains("BAD PARSE"));
  EXPECT_TRUE(logs.Contains("Failed To parse [[1,1],[]], with default \nEXCEPTION:\n"));

  logs.lines.clear();
  EXPECT_TRUE(JsonWrap2<int>::FromJson("", "[[]]").empty());
  EXPECT_TRUE(JsonWrap2<int>::FromJson("[[]]", "").empty());
  EXPECT_FALSE(logs.lines.empty());

  auto fallback = JsonWrap2<int>::FromJson("not json", "[[2,3]]");
  ASSERT_EQ(fallback.size(), 1u);
  EXPECT_EQ(fallback[0], (std::vector<int>{2, 3}));

  auto builtIn = JsonWrap2<int>::FromJson("[[1,500],[3,1000],[4,2500],[5,750],[6,750],[7,750],[8,750],[9,750]]", "");
  EXPECT_EQ(builtIn.size(), 8u);
}

TEST(TransformExtensionsTest, LayersAndChildren) {
  testing_support::EngineHarness h;
  auto* root = engine::GameObject::Create("root");
  auto* a = engine::GameObject::Create("a", root->transform());
  auto* b = engine::GameObject::Create("b", a->transform());
  b->SetActive(false);
  Utilities::SetLayer(root, "UI");
  EXPECT_EQ(b->layer(), 5) << "inactive descendants too";
  Utilities::SetLayer(root, "");
  EXPECT_EQ(root->layer(), 5) << "an empty name changes nothing";
  EXPECT_EQ(TransformExtensions::FindDeepChild(root->transform(), "b"), b->transform());
  engine::GameObject::Create("c", root->transform());
  TransformExtensions::DestroyChildren(root->transform());
  h.Step();
  EXPECT_EQ(root->transform()->childCount(), 0);
}

TEST(UtilitiesTest, RomanNumeralsAndEscaping) {
  EXPECT_EQ(Utilities::ToRomanNumeral(1994), "MCMXCIV");
  EXPECT_EQ(Utilities::ToRomanNumeral(0), "");
  EXPECT_EQ(Utilities::EscapeString("a\"b\\c\n</x"), "a\\\"b\\\\c\\n<\\/x");
  EXPECT_EQ(Utilities::EscapeString(std::string("\x01", 1)), "\\u0001");
}

}  // namespace
