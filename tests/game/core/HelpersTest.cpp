/*
 * Checks the small helpers for text, colour, arithmetic, collections, JSON arrays, obstacle rules
 * and transforms, mostly as tables of input and expected result. The tests that create scene
 * objects build an EngineHarness first, while the others call the helpers directly. Where log text
 * is asserted, a LogCapture is alive before the call that should write it. The tables stream their
 * input into the assertion, so that a failing row can be told from its neighbours.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Application.h"
#include "engine/render/AnimationCurve.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/ui/framework/PanelType.h"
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

TEST(GameUtilsTest, TextAndColourHelpers) {
  struct Html {
    const char* text;
    // Red is the highest byte and alpha the lowest. Short forms double each digit, so #f80 becomes
    // FF 88 00, and a missing alpha reads as FF. Text that cannot be read is expected as 0, which
    // is black with zero alpha.
    uint32_t rgba;
  } html[] = {{"#FF8000", 0xFF8000FF}, {"#f80", 0xFF8800FF}, {"#12345678", 0x12345678}, {"#F804", 0xFF880044},
              {"teal", 0x008080FF},    {"Red", 0xFF0000FF},  {"#GG0000", 0},           {"#12345", 0},
              {"", 0},                 {"nocolour", 0}};
  for (const Html& c : html) {
    const engine::Color got = GameUtils::ParseHtmlColor(c.text);
    // Unpacks one byte per channel: 0xFF8000FF gives 0xFF for red, or 1.0, and 0x80 for green, or
    // 128 / 255 = 0.502.
    const engine::Color want((c.rgba >> 24 & 0xFF) / 255.0f, (c.rgba >> 16 & 0xFF) / 255.0f,
                             (c.rgba >> 8 & 0xFF) / 255.0f, (c.rgba & 0xFF) / 255.0f);
    EXPECT_NEAR(got.r, want.r, 1e-6f) << c.text;
    EXPECT_NEAR(got.g, want.g, 1e-6f) << c.text;
    EXPECT_NEAR(got.b, want.b, 1e-6f) << c.text;
    EXPECT_NEAR(got.a, want.a, 1e-6f) << c.text;
  }
  // The top byte of the packed value plays no part in alpha, which comes from the second argument
  // alone: here the top byte is 0 and the result is still 128 / 255.
  const engine::Color c32 = GameUtils::ToColor32(0x00FF8040, 128);  // red is the lowest byte
  EXPECT_NEAR(c32.r, 0x40 / 255.0f, 1e-6f);
  EXPECT_NEAR(c32.b, 1.0f, 1e-6f);
  EXPECT_NEAR(c32.a, 128 / 255.0f, 1e-6f);
  const std::string text = "Hello World";
  EXPECT_TRUE(GameUtils::ContainsWithComparison(&text, "world", StringComparison::OrdinalIgnoreCase));
  EXPECT_FALSE(GameUtils::ContainsWithComparison(&text, "world", StringComparison::Ordinal));
  // Null text contains nothing, not even an empty search string.
  EXPECT_FALSE(GameUtils::ContainsWithComparison(nullptr, "", StringComparison::Ordinal));
  // The day part and the fraction are written only when they are not zero, and the fraction then
  // has seven digits. 90061 is 86400 + 3600 + 60 + 1, hence one day, one hour, one minute and one
  // second.
  struct Span {
    double seconds;
    const char* text;
  } spans[] = {{0, "00:00:00"}, {3661.5, "01:01:01.5000000"}, {90061, "1.01:01:01"}, {-75, "-00:01:15"}};
  for (const Span& s : spans) EXPECT_EQ(GameUtils::FormatSeconds(s.seconds), s.text) << s.seconds;
  EXPECT_EQ(GameUtils::GetEnumName(PanelType::Pause), "Pause");
  EXPECT_EQ(GameUtils::GetEnumName(engine::GradientMode::Fixed), "1") << "no names: the number";
  engine::Gradient solid = GameUtils::SolidGradient(engine::Color(0.2f, 0.4f, 0.6f, 1));
  EXPECT_NEAR(solid.Evaluate(0.5f).g, 0.4f, 1e-5f);
  EXPECT_NEAR(solid.Evaluate(0.5f).a, 1.0f, 1e-5f);
}

TEST(GameUtilsTest, SceneHelpers) {
  testing_support::EngineHarness h;
  GameUtils::CopyToClipboard("seed 42");
  EXPECT_EQ(engine::Application::clipboardText(), "seed 42");

  auto* camGo = engine::GameObject::Create("Camera");
  auto* camera = camGo->AddComponent<engine::Camera>();
  camGo->transform()->SetPosition({0, 0, -10});
  auto* cubeGo = engine::GameObject::Create("Cube");
  auto* renderer = engine::MeshRenderer::AddTo(*cubeGo, engine::Primitives::Box({1, 1, 1}),
                                                engine::Material::Create(engine::ShaderKind::Lit));
  // The camera stands at z = -10 and looks towards positive z, so z = -20 is behind it. The rows
  // at 3.6 and 4.0 pin the side edge of the view between them, and the last row is straight ahead
  // but 2010 units away, so distance alone hides it.
  struct Place {
    engine::Vector3 at;
    bool visible;
  } places[] = {{{0, 0, 0}, true}, {{0, 0, -20}, false}, {{40, 0, 0}, false}, {{3.6f, 0, 0}, true}, {{4.0f, 0, 0}, false}, {{0, 0, 2000}, false}};
  for (const Place& p : places) {
    cubeGo->transform()->SetPosition(p.at);
    EXPECT_EQ(GameUtils::IsVisibleFrom(*renderer, *camera), p.visible) << p.at.x << " " << p.at.z;
  }

  auto* wall = engine::GameObject::Create("Wall");
  // The layer is set on the object and asked for through its collider. A layer name that does not
  // exist must answer false.
  wall->SetLayer(engine::Layers::Ground);
  auto* collider = wall->AddComponent<engine::BoxCollider>();
  EXPECT_TRUE(GameUtils::IsOnLayer(*collider, engine::Layers::LayerToName(engine::Layers::Ground)));
  EXPECT_FALSE(GameUtils::IsOnLayer(*collider, "NoSuchLayer"));

  // Slot 0 counts Blend, whose value is 0. A wrongly drawn Fixed has the value 1 and would go to
  // slot 1, leaving slot 0 short of 300.
  int counts[3] = {0, 0, 0};
  for (int i = 0; i < 300; ++i)
    ++counts[static_cast<int>(GameUtils::RandomEnumValueExcept(
        {engine::GradientMode::Blend, engine::GradientMode::Fixed}, {engine::GradientMode::Fixed}))];
  EXPECT_EQ(counts[0], 300);
  // The index 1 + value - 3 maps the values 3 and 4 to slots 1 and 2. It relies on Pause and
  // Settings having those two values; renumbering PanelType would make it write to other slots or
  // outside the array.
  for (int i = 0; i < 300; ++i) ++counts[1 + static_cast<int>(GameUtils::RandomEnumValue({PanelType::Pause,
                                                                  PanelType::Settings})) - 3];
  EXPECT_GT(counts[1], 0);
  EXPECT_GT(counts[2], 0);

  // The line runs from (0, 0) to (1, 2), so the area below it is 1 * 2 / 2 = 1.
  const engine::AnimationCurve line = engine::AnimationCurve::Linear(0, 0, 1, 2);
  EXPECT_NEAR(GameUtils::IntegrateCurve(line, 0, 1, 10), 1.0f, 1e-3f);
}

TEST(GameUtilsTest, ArithmeticHelpers) {
  // The source range may run downwards: 75 is halfway from 150 to 0, which gives 4000 + 0.5 *
  // 18000 = 13000. The next call shows that nothing is clamped: 200 lies a third of the range
  // before the start, so the result is 4000 - 6000 = -2000.
  EXPECT_FLOAT_EQ(GameUtils::Remap(75, 150, 0, 4000, 22000), 13000);
  EXPECT_FLOAT_EQ(GameUtils::Remap(200, 150, 0, 4000, 22000), -2000);
  // The built-in % keeps the sign of the left operand, so -1 % 4 is -1. The helper must give 3,
  // which can be used as an index.
  struct Mod {
    int x, m, r;
  } mods[] = {{-1, 4, 3}, {-4, 4, 0}, {5, 4, 1}, {0, 3, 0}};
  for (auto& c : mods) EXPECT_EQ(GameUtils::PositiveModulo(c.x, c.m), c.r) << c.x;
  // A zero denominator gives 0 instead of a division by zero, and 7 / 5 = 1.4 is cut to 1.
  EXPECT_FLOAT_EQ(GameUtils::Ratio01(3, 0), 0);
  EXPECT_FLOAT_EQ(GameUtils::Ratio01(7, 5), 1);
  EXPECT_FLOAT_EQ(GameUtils::Ratio01(1, 4), 0.25f);
  // The factor is the first argument: 1 + 2 * (3 - 1) = 5, past the end value.
  EXPECT_FLOAT_EQ(GameUtils::LerpUnclamped(2, 1, 3), 5);
  // 12 takes "th" although it ends in 2, while 22 takes "nd". The flag decides whether the number
  // itself is written.
  EXPECT_EQ(GameUtils::OrdinalSuffix(12, true), "12th");
  EXPECT_EQ(GameUtils::OrdinalSuffix(22, false), "nd");
}

TEST(GameUtilsTest, ParseIntArray) {
  EXPECT_EQ(GameUtils::ParseIntArray("1,2,30", ','), (std::vector<int>{1, 2, 30}));
  EXPECT_EQ(GameUtils::ParseIntArray("5", ','), (std::vector<int>{5}));
  EXPECT_EQ(GameUtils::ParseIntArray("-3,4", ','), (std::vector<int>{-3, 4}));
  // An empty item between two separators is an error, just like a letter; it is neither skipped
  // nor read as 0.
  EXPECT_THROW(GameUtils::ParseIntArray("1,,2", ','), std::invalid_argument);
  EXPECT_THROW(GameUtils::ParseIntArray("1,a", ','), std::invalid_argument);
  // The vector starts with an element, so the test can see that a failed parse also empties it.
  std::vector<int> out{9};
  EXPECT_FALSE(GameUtils::TryParseIntArray("", ',', out));
  EXPECT_TRUE(out.empty());
}

TEST(CollectionExtensionsTest, ClampedAndWrappedElements) {
  std::vector<int> three{1, 2, 3};
  // Index 7 is cut to the last index, 2, while index 4 wraps to 4 % 3 = 1.
  EXPECT_EQ(CollectionExtensions::GetClamped(three, 7), 3);
  EXPECT_EQ(CollectionExtensions::GetWrapped(three, 4), 2);
  LogCapture logs;
  std::vector<int> none;
  // An empty list has no size to wrap by, so the call logs and returns the default value of the
  // element type.
  EXPECT_EQ(CollectionExtensions::GetWrapped(none, 2), 0);
  EXPECT_TRUE(logs.Contains("No elements in the list!"));
}

TEST(ObstacleRuleTest, RangesAndDifficulties) {
  // A single number is a lower bound without an upper one, so "19" accepts 100. A pair includes
  // both of its ends, and a part that is not a number matches nothing.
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
  // The first argument is the text to read and the second the default used when it fails. A bare
  // array and an object with an "array" member are both accepted, and neither may log anything.
  EXPECT_EQ(JsonWrap<int>::FromJson("[3,6,12]", ""), (std::vector<int>{3, 6, 12}));
  EXPECT_EQ(JsonWrap<int>::FromJson("{\"array\":[1]}", ""), (std::vector<int>{1}));
  EXPECT_TRUE(logs.lines.empty());

  auto rows = JsonWrap2<int>::FromJson("[[1,500],[3,1000]]", "");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (std::vector<int>{1, 500}));
  EXPECT_EQ(rows[1], (std::vector<int>{3, 1000}));

  // The empty second row fails to parse, but the row read before it is kept, so the result has one
  // row and not the default.
  auto partial = JsonWrap2<int>::FromJson("[[1,1],[]]", "");
  ASSERT_EQ(partial.size(), 1u);
  EXPECT_EQ(partial[0], (std::vector<int>{1, 1}));
  EXPECT_TRUE(logs.Contains("BAD PARSE"));
  EXPECT_TRUE(logs.Contains("Failed To parse [[1,1],[]], with default \nEXCEPTION:\n"));

  // The earlier failure has already filled the log, so it is emptied; otherwise the last check of
  // this block would pass without a new line.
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

TEST(JsonArrayReaderTest, ThreeLevelsAndTheCutTextsAsText) {
  LogCapture logs;
  auto cube = JsonWrap3<int>::FromJson("[[[1,2],[3]],[[4]]]", "");
  ASSERT_EQ(cube.size(), 2u);
  EXPECT_EQ(cube[0], (std::vector<std::vector<int>>{{1, 2}, {3}}));
  EXPECT_EQ(cube[1], (std::vector<std::vector<int>>{{4}}));
  EXPECT_EQ(JsonWrap3<int>::FromJson("nope", "[[[7]]]"), (std::vector<std::vector<std::vector<int>>>{{{7}}}));
  EXPECT_TRUE(logs.Contains("Failed To parse nope"));
  // The intermediate form holds each inner array as a string that is still to be parsed. ToString
  // writes the separator after every element, the last one included.
  auto cut = engine::json::FromJsonText<JsonWrap3<int>::Intermediate>(R"({"array":["[1,2]","[3]"]})");
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->ToString(), "[1,2]  :  [3]  :  ");
  EXPECT_EQ(JsonWrap2<int>::Intermediate{}.ToString(), "");
  EXPECT_EQ(Utilities::timeOffset, 0);
}

TEST(TransformExtensionsTest, LayersAndChildren) {
  testing_support::EngineHarness h;
  auto* root = engine::GameObject::Create("root");
  auto* a = engine::GameObject::Create("a", root->transform());
  auto* b = engine::GameObject::Create("b", a->transform());
  // An inactive grandchild shows that the layer change and the name search reach below the direct
  // children and do not skip inactive objects.
  b->SetActive(false);
  Utilities::SetLayer(root, "UI");
  EXPECT_EQ(b->layer(), 5) << "inactive descendants too";
  Utilities::SetLayer(root, "");
  EXPECT_EQ(root->layer(), 5) << "an empty name changes nothing";
  EXPECT_EQ(TransformExtensions::FindDeepChild(root->transform(), "b"), b->transform());
  engine::GameObject::Create("c", root->transform());
  TransformExtensions::DestroyChildren(root->transform());
  // The count is read after a step, so the check holds whether children leave at once or at the
  // end of the frame.
  h.Step();
  EXPECT_EQ(root->transform()->childCount(), 0);
}

TEST(UtilitiesTest, RomanNumeralsAndEscaping) {
  // 1994 is M + CM + XC + IV, that is 1000 + 900 + 90 + 4, which covers three subtractive pairs.
  // Zero has no numeral and gives empty text.
  EXPECT_EQ(Utilities::ToRomanNumeral(1994), "MCMXCIV");
  EXPECT_EQ(Utilities::ToRomanNumeral(0), "");
  EXPECT_EQ(Utilities::EscapeString("a\"b\\c\n</x"), "a\\\"b\\\\c\\n<\\/x");
  EXPECT_EQ(Utilities::EscapeString(std::string("\x01", 1)), "\\u0001");
}

}  // namespace
