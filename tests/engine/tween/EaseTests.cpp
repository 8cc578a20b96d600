/*
 * Compares Evaluate with expected numbers at chosen points of the curves, then sweeps the whole
 * enum range to check both ends of each curve. The table pins down shape and parameter handling,
 * while the sweep covers curves that have no row, using Evaluate's default overshoot and period.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using engine::tween::Ease;
using engine::tween::Evaluate;

namespace {

struct EaseCase {
  Ease ease;
  float t;
  // Its meaning depends on the curve: overshoot for the Back eases, amplitude for the elastic ones
  // and number of flashes for Flash. With 3 flashes the value runs 0 to 1, back to 0 and up to 1
  // again, a third of the time each.
  float overshoot;
  // Only the elastic rows depend on it, and 0 selects a default. The OutElastic row at 0.25
  // expects 1 + 2^-2.5 * sin(210°) = 0.9116, which corresponds to a period of 0.3.
  float period;
  float expected;
};

TEST(Ease, MatchesKnownValues) {
  constexpr float kBack = 1.70158f;
  const EaseCase cases[] = {
      {Ease::Linear, 0.25f, kBack, 0, 0.25f},
      {Ease::InSine, 0.5f, kBack, 0, 0.29289322f},
      {Ease::OutSine, 0.5f, kBack, 0, 0.70710678f},
      {Ease::InOutSine, 0.25f, kBack, 0, 0.14644661f},
      {Ease::InQuad, 0.5f, kBack, 0, 0.25f},
      {Ease::OutQuad, 0.5f, kBack, 0, 0.75f},
      {Ease::Unset, 0.5f, kBack, 0, 0.75f},  // the library default
      {Ease::InOutQuad, 0.25f, kBack, 0, 0.125f},
      {Ease::InOutQuad, 0.75f, kBack, 0, 0.875f},
      {Ease::InCubic, 0.5f, kBack, 0, 0.125f},
      {Ease::OutCubic, 0.5f, kBack, 0, 0.875f},
      {Ease::InOutCubic, 0.25f, kBack, 0, 0.0625f},
      {Ease::InQuart, 0.5f, kBack, 0, 0.0625f},
      {Ease::OutQuart, 0.5f, kBack, 0, 0.9375f},
      {Ease::InOutQuart, 0.25f, kBack, 0, 0.03125f},
      {Ease::InQuint, 0.5f, kBack, 0, 0.03125f},
      {Ease::OutQuint, 0.5f, kBack, 0, 0.96875f},
      {Ease::InExpo, 0.5f, kBack, 0, 0.03125f},
      {Ease::OutExpo, 0.5f, kBack, 0, 0.96875f},
      {Ease::InOutExpo, 0.25f, kBack, 0, 0.015625f},
      {Ease::InCirc, 0.5f, kBack, 0, 0.13397460f},
      {Ease::OutCirc, 0.5f, kBack, 0, 0.86602540f},
      {Ease::InBack, 0.5f, kBack, 0, -0.0876975f},
      {Ease::OutBack, 0.5f, kBack, 0, 1.0876975f},
      {Ease::OutBack, 0.8f, kBack, 0, 1.04645056f},
      {Ease::OutBack, 0.8f, 0.5f, 0, 1.008f},  // a gentler overshoot
      {Ease::OutElastic, 0.5f, 0.2f, 0, 1.015625f},  // amplitudes below 1 act as 1
      {Ease::OutElastic, 0.25f, 1.0f, 0, 0.91161165f},
      {Ease::OutElastic, 0.5f, kBack, 0, 0.97836626f},
      {Ease::OutElastic, 0.3f, 1.0f, 0.5f, 1.10112712f},
      {Ease::InElastic, 0.5f, 1.0f, 0, -0.015625f},
      {Ease::OutBounce, 0.5f, kBack, 0, 0.765625f},
      {Ease::InBounce, 0.5f, kBack, 0, 0.234375f},
      {Ease::Flash, 0.3f, kBack, 0, 0.3f},  // under two flashes it is a straight run
      {Ease::Flash, 1.0f / 3, 3, 0, 1.0f},
      {Ease::Flash, 0.5f, 3, 0, 0.5f},
      {Ease::Flash, 2.0f / 3, 3, 0, 0.0f},
  };
  for (const EaseCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(c.ease) << " at " << c.t);
    EXPECT_NEAR(Evaluate(c.ease, c.t, c.overshoot, c.period), c.expected, 2e-5f);
  }
}

TEST(Ease, EveryCurveStartsAtZeroAndLandsOnOne) {
  // The loop needs the enumerators to be contiguous, and one placed after InOutFlash is reached
  // only if the bound moves with it.
  for (int e = static_cast<int>(Ease::Unset); e <= static_cast<int>(Ease::InOutFlash); ++e) {
    SCOPED_TRACE(e);
    EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1.0f), 1.0f, 1e-5f);
  }
}

}  // namespace
