/*
 * Checks how animation curves interpolate between keys, hold beyond their ends, jump on infinite
 * tangents and cope with empty, unordered, duplicate or NaN input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/AnimationCurve.h"

using namespace engine;

namespace {

TEST(AnimationCurve, EvaluatesKeysSegmentsAndHoldsTheEnds) {
  const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 10);
  const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  const AnimationCurve poly = AnimationCurve::Polyline({{0, 0}, {1, 4}, {3, 0}});
  struct Case {
    const AnimationCurve* curve;
    float time, expected;
  };
  // Linear at 0.5 is a quarter of the way to 10, so 2.5. Ease at 0.25 is 3(0.0625) - 2(0.015625) =
  // 0.15625. The polyline at 2 is halfway down from 4 to 0.
  const Case cases[] = {
      {&linear, -1, 0},    {&linear, 0, 0},    {&linear, 0.5f, 2.5f}, {&linear, 2, 10},   {&linear, 5, 10},
      {&ease, 0.5f, 0.5f}, {&ease, 0.25f, 0.15625f},  // smoothstep: slow at the ends
      {&poly, 0.5f, 2},    {&poly, 1, 4},      {&poly, 2, 2},         {&poly, 3, 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.time), c.expected, 1e-5f) << "t=" << c.time;
}

TEST(AnimationCurve, InfiniteTangentHoldsTheValueUntilTheNextKey) {
  const float inf = std::numeric_limits<float>::infinity();
  AnimationCurve step{{0, 1, 0, inf}, {1, 5, inf, 0}};
  EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1);
  EXPECT_FLOAT_EQ(step.Evaluate(1), 5);
}

TEST(AnimationCurve, KeysStaySortedAndOddInputIsHarmless) {
  AnimationCurve c;
  EXPECT_FLOAT_EQ(c.Evaluate(3), 0) << "no keys";
  c.AddKey(2, 20);
  c.AddKey(0, 0);
  // AddKey returns the sorted index: time 1 lands between 0 and 2.
  EXPECT_EQ(c.AddKey(1, 10), 1);
  EXPECT_FLOAT_EQ(c.keys().front().time, 0);
  EXPECT_FLOAT_EQ(c.duration(), 2);
  EXPECT_FLOAT_EQ(c.Evaluate(std::nanf("")), 0);
  // Two keys at one time make a zero-length segment; either value would do, but not a division by
  // zero.
  AnimationCurve same{{1, 3}, {1, 7}};
  EXPECT_TRUE(std::isfinite(same.Evaluate(1)));
}

}  // namespace
