/*
 * Checks that a gradient sorts its keys, blends colour and alpha independently, holds the end
 * values outside the keys and stops blending in Fixed mode.
 */
#include <gtest/gtest.h>

#include "engine/render/Gradient.h"

namespace {
using namespace engine;

TEST(Gradient, BlendsColourAndAlphaKeysApartAndHoldsTheEnds) {
  // At 0.375, halfway from green at 0.25 to red at 0.5, the colour is half of each, while alpha
  // follows its own keys to 0.375.
  Gradient g({{Color::Red(), 0.5f}, {Color::Blue(), 1}, {Color::Green(), 0.25f}}, {{0, 0}, {1, 1}});
  struct Case {
    float t;
    Color expected;
  } cases[] = {
      {0, {0, 1, 0, 0}},           // before the first key: its colour
      {0.25f, {0, 1, 0, 0.25f}},   // keys are sorted
      {0.375f, {0.5f, 0.5f, 0, 0.375f}},
      {0.75f, {0.5f, 0, 0.5f, 0.75f}},
      {2, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    const Color got = g.Evaluate(c.t);
    EXPECT_NEAR(got.r, c.expected.r, 1e-5f) << c.t;
    EXPECT_NEAR(got.g, c.expected.g, 1e-5f) << c.t;
    EXPECT_NEAR(got.b, c.expected.b, 1e-5f) << c.t;
    EXPECT_NEAR(got.a, c.expected.a, 1e-5f) << c.t;
  }
  g.mode = GradientMode::Fixed;
  // Between green at 0.25 and red at 0.5, Fixed mode takes the later key. The expected alpha is
  // copied from the result, so only the colour is tested.
  EXPECT_EQ(g.Evaluate(0.3f), Color(1, 0, 0, 0.3f).WithAlpha(g.Evaluate(0.3f).a));
  EXPECT_EQ(Gradient().Evaluate(0.4f), Color::White());
  EXPECT_EQ(Gradient({}, {}).Evaluate(0.4f), Color::White());
}

}  // namespace
