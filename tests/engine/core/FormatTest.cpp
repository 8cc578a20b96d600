/*
 * Pins down the exact text the engine makes from numbers and composite formats, then a few rules
 * of its maths helpers and events. The format tests compare tables of values with literal strings,
 * and one repeats some of them under a locale with a decimal comma.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/core/Mathf.h"

using namespace engine;

namespace {

// Seven significant digits hide binary noise, so 0.1f + 0.2f reads 0.3, and 12345678 rounds to
// 1.234568E+07. Small values change to an exponent between 0.0001 and 1e-5.
TEST(FormatTest, FloatsInGeneralFormWithSevenDigits) {
  struct Case {
    float v;
    const char* text;
  } cases[] = {
      {1.9f, "1.9"},       {1.0f + 0.9f, "1.9"}, {3.4f, "3.4"},   {1.0f, "1"},       {0.0f, "0"},
      {-2.5f, "-2.5"},     {123456.7f, "123456.7"}, {0.0001f, "0.0001"}, {1e-5f, "1E-05"},
      {12345678.0f, "1.234568E+07"}, {0.1f + 0.2f, "0.3"},
  };
  for (auto& c : cases) EXPECT_EQ(ToString(c.v), c.text) << c.v;
}

// 0.125 is exact in binary and so a true half: it gives 0.13, where rounding to even would give
// 0.12. A negative that rounds to zero loses its sign, as -0.04 does.
TEST(FormatTest, FixedAndCustomFormatsRoundHalvesAwayFromZero) {
  struct Case {
    double v;
    const char* format;
    const char* text;
  } cases[] = {
      {2.5, "F0", "3"},          {-2.5, "F0", "-3"},      {0.125, "F2", "0.13"}, {12.345f, "F1", "12.3"},
      {1.05, "F1", "1.1"},       {3.0, "F2", "3.00"},     {12.34, "0.0", "12.3"}, {12.35, "0.", "12"},
      {0.5, "0.", "1"},          {1234567, "N0", "1,234,567"}, {7, "D3", "007"},  {-0.04, "F1", "0.0"},
      {3.14159, "#.##", "3.14"}, {3.1, "0.00", "3.10"},   {99.95, "F1", "100.0"},
      {std::nan(""), "0.000", "NaN"}, {-INFINITY, "N2", "-Infinity"},
  };
  for (auto& c : cases) EXPECT_EQ(ToString(c.v, c.format), c.text) << c.v << " " << c.format;
}

// Texts are the same whatever number locale the player's system has.
TEST(FormatTest, NumbersIgnoreTheCLocale) {
  // The build makes one in its tree; glibc reads LOCPATH at every setlocale.
  ::setenv("LOCPATH", BOXFLING_TEST_LOCALES, 1);
  // Copied into a string because a later setlocale call may overwrite the buffer it returned.
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  const char* comma = nullptr;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "ru_RU.UTF-8"}) {
    if (std::setlocale(LC_NUMERIC, name)) {
      comma = name;
      break;
    }
  }
  if (!comma) GTEST_SKIP() << "no locale with a decimal comma is installed";
  // The texts are made while the comma locale is active and compared after it is restored, so the
  // checks themselves run in the original locale.
  const std::string fixed = ToString(1234.5, "F2"), general = ToString(1.9f), custom = ToString(0.25, "0.0");
  const std::string composite = Format("{0:N1}", 1234.56);
  std::setlocale(LC_NUMERIC, before.c_str());
  ::unsetenv("LOCPATH");
  EXPECT_EQ(fixed, "1234.50") << comma;
  EXPECT_EQ(general, "1.9") << comma;
  EXPECT_EQ(custom, "0.3") << comma;
  EXPECT_EQ(composite, "1,234.6") << comma;
}

TEST(FormatTest, CompositePlaceholders) {
  EXPECT_EQ(Format("x{0}", 1.9f), "x1.9");
  EXPECT_EQ(Format("{0:F2} / {1}", 3.14159, 7), "3.14 / 7");
  EXPECT_EQ(Format("{1}{0}", "a", "b"), "ba");
  EXPECT_EQ(Format("{{literal}} {0:0.0}ft", 12.34f), "{literal} 12.3ft");
  EXPECT_EQ(Format("{0}", true), "True");
  EXPECT_EQ(Format("{3}", 1), "") << "a missing argument writes nothing";
}

// Unlike the text formats above, a half goes to the even neighbour here: 2.5 to 2, but 3.5 to 4.
TEST(MathfTest, RoundingHalvesToEven) {
  EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
  EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
  EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
  EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 3.0f), 2.0f);
  // An empty range gives 0 where the plain formula would divide by zero.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 2, 5), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
}

TEST(EventTest, HandlersAddedDuringARaiseWaitAndRemovedOnesHearNoMoreOfIt) {
  Event<int> e;
  std::vector<std::string> calls;
  // Declared ahead of the first handler, which captures it by reference and reads it only when
  // raised, after the real handle has been stored.
  Event<int>::Handle second = 0;
  e += [&](int) {
    calls.push_back("first");
    e -= second;                                   // hears no more of this raise
    e += [&](int) { calls.push_back("added"); };  // waits for the next raise
  };
  second = e += [&](int) { calls.push_back("second"); };
  e += [&](int v) { calls.push_back("third" + std::to_string(v)); };
  e.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third1"}));
  calls.clear();
  Event<> empty;
  empty.Invoke();  // no handler: nothing happens
  e.Invoke(2);
  // The first handler adds another one in this raise too, but that waits again, so "added" appears
  // once.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third2", "added"}));
}

}  // namespace
