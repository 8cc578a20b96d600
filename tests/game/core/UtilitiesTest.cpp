/*
 * Checks shared helpers on small inputs whose results can be worked out by hand: weighted picks,
 * shuffling, gradient blending, smoothing and moving a point between cameras. All tests but the
 * gradient one create an EngineHarness first, since the blend works on plain values. The smoothing
 * test is the one that needs frames to pass, so it runs the helper from a behaviour's Update.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Gradient.h"
#include "game/core/CollectionExtensions.h"
#include "game/core/Utilities.h"
#include "support/EngineHarness.h"

using namespace game;

namespace {

TEST(UtilitiesTest, WeightedRandomAndShuffle) {
  testing_support::EngineHarness h;
  std::vector<int> values{1, 2, 3};
  // The third value holds all the weight, so the result is 3 whatever number is drawn.
  EXPECT_EQ(Utilities::WeightedRandom(values, {0, 0, 1}), 3);
  EXPECT_EQ(Utilities::WeightedRandom(values, {0.5f, 0.5f}), 1) << "mismatched lists give the first value";
  EXPECT_FALSE(Utilities::WeightedRandom(std::vector<int>{}, {}).has_value());
  std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
  // Sorting the result shows that no value was lost or doubled. It works because `many` is already
  // in ascending order; the shuffled order itself is not checked.
  auto shuffled = CollectionExtensions::Shuffle(many);
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, many);
}

TEST(UtilitiesTest, GradientBlendHasEveryKeyTimeOfBoth) {
  // The colour keys stand at 0 and 1 here and at 0, 0.5 and 1 in `b`, so the blend needs three.
  // Halfway, black and white give 0.5, and alphas 1 and 0 give 0.5.
  engine::Gradient a({{engine::Color::Black(), 0}, {engine::Color::Black(), 1}}, {{1, 0}, {1, 1}});
  engine::Gradient b({{engine::Color::White(), 0}, {engine::Color::White(), 0.5f}, {engine::Color::White(), 1}},
                     {{0, 0}, {0, 1}});
  engine::Gradient mid = Utilities::LerpGradient(a, b, 0.5f);
  EXPECT_EQ(mid.colorKeys().size(), 3u);
  EXPECT_NEAR(mid.Evaluate(0.5f).r, 0.5f, 1e-5);
  EXPECT_NEAR(mid.Evaluate(0.5f).a, 0.5f, 1e-5);
  EXPECT_TRUE(Utilities::LerpGradientNoAlpha(a, b, 0.5f).alphaKeys().empty());
}

TEST(UtilitiesTest, SmoothDampReachesTheTarget) {
  testing_support::EngineHarness h;
  struct Mover : engine::Behaviour {
    // The velocity must live as long as the position, because the smoothing carries it over from
    // frame to frame.
    engine::Vector3 v{0}, velocity{0};
    void Update() override { v = Utilities::SmoothDampVec3(v, {10, 0, -4}, velocity, 0.2f); }
  };
  auto* m = engine::GameObject::Create("m")->AddComponent<Mover>();
  // 120 frames are two seconds, ten times the smoothing time of 0.2.
  h.Step(120);
  EXPECT_NEAR(m->v.x, 10, 1e-2);
  EXPECT_NEAR(m->v.z, -4, 1e-2);
}

TEST(UtilitiesTest, WorldToWorldKeepsTheViewportPosition) {
  testing_support::EngineHarness h;
  auto* a = engine::GameObject::Create("a")->AddComponent<engine::Camera>();
  auto* b = engine::GameObject::Create("b")->AddComponent<engine::Camera>();
  // The cameras differ only by this shift, so the same viewport spot at the same depth lies 100
  // further along x.
  b->transform()->SetPosition({100, 0, 0});
  engine::Vector3 p{1, 2, 10};
  engine::Vector3 q = Utilities::WorldToWorld(p, *a, *b);
  EXPECT_NEAR(q.x, 101, 1e-3);
  EXPECT_NEAR(q.y, 2, 1e-3);
  EXPECT_NEAR(q.z, 10, 1e-3);
}

}  // namespace
