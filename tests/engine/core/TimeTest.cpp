/*
 * Checks the clocks, the fixed-step rate and the seeded random ranges by running a known number of
 * frames and reading the totals. A harness frame advances real time by 1/60 s, which is where the
 * expected numbers come from.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "support/EngineHarness.h"

using namespace engine;
using testing_support::EngineHarness;

namespace {

struct StepCounter : Behaviour {
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

TEST(TimeTest, TimeScaleZeroFreezesScaledClockAndFixedStepsButNotRealTime) {
  EngineHarness h;
  auto* c = GameObject::Create("c")->AddComponent<StepCounter>();
  h.Step(60);
  int steps = c->steps;
  double t = Time::timeAsDouble();
  Time::SetTimeScale(0);
  h.Step(60);
  EXPECT_EQ(c->steps, steps);
  EXPECT_DOUBLE_EQ(Time::timeAsDouble(), t);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
  // Real time counts both runs: 120 frames of 1/60 s make 2.0 s, though scaled time stood still
  // for the second half.
  EXPECT_NEAR(Time::unscaledTimeAsDouble(), 2.0, 1e-9);
  EXPECT_NEAR(Time::realtimeSinceStartupAsDouble(), 2.0, 1e-9);
  Time::SetTimeScale(1);
  h.Step(3);
  // The frozen second would have been worth 50 steps of 0.02 s; three frames cover just 0.05 s.
  EXPECT_LE(c->steps - steps, 3) << "no burst of owed steps after unfreezing";
}

TEST(TimeTest, FixedStepRateFollowsFixedDeltaTime) {
  struct Case {
    float fixed;
    int expected;
  } cases[] = {{0.02f, 50}, {0.01f, 100}};
  for (auto& cs : cases) {
    // A new harness for each case starts clock and step count from zero.
    EngineHarness h;
    Time::SetFixedDeltaTime(cs.fixed);
    auto* c = GameObject::Create("c")->AddComponent<StepCounter>();
    h.Step(60);
    // One second holds 1 / 0.02 = 50 steps; the tolerance allows for a step that falls on the last
    // frame's edge.
    EXPECT_NEAR(c->steps, cs.expected, 1) << cs.fixed;
  }
}

TEST(TimeTest, ClocksAreKeptInDouble) {
  EngineHarness h;
  struct FixedClock : Behaviour {
    double last = 0;
    void FixedUpdate() override { last = Time::timeAsDouble(); }
  };
  auto* c = GameObject::Create("c")->AddComponent<FixedClock>();
  // Six fixed steps of 0.02 s reach exactly the double nearest 0.12.
  h.Step(8);
  // Compared exactly, since a clock kept in float would miss this value. Eight frames last 0.133
  // s, so a seventh step at 0.14 s is not yet due.
  EXPECT_EQ(c->last, 0.02 + 0.02 + 0.02 + 0.02 + 0.02 + 0.02);
  EXPECT_EQ(Time::frameCount(), 8);
}

TEST(RandomTest, IntegerRangeExcludesUpperBoundFloatRangeIncludesBoth) {
  EngineHarness h;
  Random::InitState(42);
  bool sawMax = false;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(0, 3);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 3);
    float f = Random::Range(1.0f, 2.0f);
    EXPECT_GE(f, 1.0f);
    EXPECT_LE(f, 2.0f);
    sawMax |= v == 2;
  }
  // Without this, a range that never reached its top value 2 would pass the bounds checks.
  EXPECT_TRUE(sawMax);
  EXPECT_EQ(Random::Range(5, 5), 5);
  Random::InitState(7);
  int a = Random::Range(0, 1000);
  Random::InitState(7);
  EXPECT_EQ(Random::Range(0, 1000), a) << "seeding repeats the sequence";
}

}  // namespace
