/*
 * Covers single tweens: easing, clocks, delays, loops, callbacks, targets, rotations, awaiting and
 * stale handles. A test creates a tween, advances the engine through Play or harness.Step, and
 * reads the value or the journal; creating a tween is enough to start it. Play uses frames of 0.1
 * s by default, so the expected numbers follow from whole frames. The time scale is global state
 * that several tests change while a tween is running.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/sequence/Sequences.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAwait.h"
#include "engine/tween/Tweens.h"
#include "TweenTestSupport.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace engine::tween;

namespace {

struct TweenTest : ::testing::Test, tween_tests::TweenFixture {};

TEST_F(TweenTest, DefaultEaseIsOutQuadOnScaledTime) {
  ToValue(1, 1);
  Play(0.5);
  // OutQuad at the halfway point gives 1 - 0.5 * 0.5 = 0.75.
  EXPECT_NEAR(value, 0.75f, 1e-4f);
  Time::SetTimeScale(0);
  Play(0.5);
  EXPECT_NEAR(value, 0.75f, 1e-4f);
  // The frozen half second did not count, so the tween still needs its remaining 0.5 s once the
  // clock runs again.
  Time::SetTimeScale(1);
  Play(0.5);
  EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenTest, ACurveEaseShapesTheTween) {
  ToValue(8, 1).SetEase([](float t) { return t * t * t; });
  Play(0.5);
  // The curve's result scales the distance: 0.5 cubed is 0.125, and 0.125 of 8 is 1.
  EXPECT_NEAR(value, 1, 1e-4f);
  Play(0.5);
  EXPECT_FLOAT_EQ(value, 8);
}

TEST_F(TweenTest, YoyoPulseRunsOnRealTimeWhileTheTimeScaleIsZero) {
  Transform* t = GameObject::Create("button")->transform();
  // SetUpdate(true) puts the tween on unscaled time, and -1 loops give it no end.
  Scale(*t, 1.05f, 0.4f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine).SetUpdate(true);
  Time::SetTimeScale(0);
  const double frame = 1.0 / 60;
  // Twelve frames of 1/60 s are 0.2 s, half of one 0.4 s leg. The four checks fall on the middle
  // and end of the way up, then the middle and end of the way back.
  harness.Step(12, frame);
  EXPECT_NEAR(t->localScale().x, 1.025f, 1e-4f);
  harness.Step(12, frame);
  EXPECT_NEAR(t->localScale().x, 1.05f, 1e-4f);
  harness.Step(12, frame);
  EXPECT_NEAR(t->localScale().x, 1.025f, 1e-4f);
  harness.Step(12, frame);
  EXPECT_NEAR(t->localScale().x, 1.0f, 1e-4f);
  EXPECT_TRUE(IsTweening(t));
}

TEST_F(TweenTest, FromSetsTheStartAtOnceAndHoldsItThroughTheDelay) {
  value = 5;
  // From(0) replaces the current 5 as the start and writes it immediately, so the delay does not
  // show the old value.
  ToValue(1, 1).From(0).SetDelay(0.5f);
  EXPECT_EQ(value, 0);
  Play(0.5);
  EXPECT_EQ(value, 0);
  Play(1);
  EXPECT_FLOAT_EQ(value, 1);

  // Without a value: from the given end back to where it stood.
  value = 3;
  // From() swaps the ends: the tween jumps to 10 and returns to the 3 it found, passing 6.5
  // halfway.
  ToValue(10, 1).From().SetEase(Ease::Linear);
  EXPECT_EQ(value, 10);
  Play(0.5);
  EXPECT_NEAR(value, 6.5f, 1e-4f);
}

TEST_F(TweenTest, ZeroDurationLandsOnTheEndAtItsFirstUpdate) {
  ToValue(7, 0).OnComplete(Note("complete"));
  // Even with no duration, creating the tween writes nothing; the end value and OnComplete wait
  // for the next update.
  EXPECT_EQ(value, 0);
  Time::SetTimeScale(0);  // even with the clock frozen
  harness.Step();
  EXPECT_EQ(value, 7);
  EXPECT_EQ(journal, std::vector<std::string>{"complete"});
}

TEST_F(TweenTest, KillCompletingJumpsToTheEndWhileKillInPlaceLeavesTheValue) {
  float other = 0;
  Tween completing = ToValue(10, 1).SetEase(Ease::Linear).OnComplete(Note("complete")).OnKill(Note("kill"));
  Tween inPlace = To<float>([&] { return other; }, [&](const float& v) { other = v; }, 10, 1)
                      .SetEase(Ease::Linear)
                      .OnComplete(Note("other complete"))
                      .OnKill(Note("other kill"));
  Play(0.3);
  completing.Kill(true);
  inPlace.Kill(false);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_NEAR(other, 3, 1e-4f);
  // A completing kill runs OnComplete and then OnKill, while a kill in place runs OnKill alone.
  EXPECT_EQ(journal, (std::vector<std::string>{"complete", "kill", "other kill"}));
  EXPECT_FALSE(completing.IsActive());
  Play(1);
  EXPECT_NEAR(other, 3, 1e-4f);
}

TEST_F(TweenTest, DiesWithItsTargetWithoutCallbacks) {
  testing_support::LogCapture log;
  GameObject* go = GameObject::Create("mover");
  Transform* t = go->transform();
  Tween move = LocalMove(*t, Vector3(10, 0, 0), 1).OnComplete(Note("complete")).OnKill(Note("kill"));
  Play(0.2);
  Destroy(go);
  harness.Step();  // destroyed at the end of this frame
  // The target was still alive when the tweens updated in this frame, so the tween ends one frame
  // later, when the update finds it gone.
  EXPECT_TRUE(move.IsActive());
  harness.Step();
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(IsTweening(t));
  EXPECT_TRUE(journal.empty());
  // Losing a target is a normal way to end and logs nothing.
  EXPECT_EQ(log.lines.size(), 0u);
}

TEST_F(TweenTest, KillByTargetReachesOnlyThatTargetsTweens) {
  Transform* a = GameObject::Create("a")->transform();
  Transform* b = GameObject::Create("b")->transform();
  LocalMove(*a, Vector3(1, 0, 0), 1);
  Scale(*a, 2.0f, 1);
  Tween onB = LocalMove(*b, Vector3(1, 0, 0), 1);
  EXPECT_TRUE(IsTweening(a));
  // The count covers the move and the scale, since both shortcuts use the transform as target.
  EXPECT_EQ(Kill(a, true), 2);
  EXPECT_FALSE(IsTweening(a));
  EXPECT_EQ(a->localPosition().x, 1);
  EXPECT_EQ(a->localScale().x, 2);
  EXPECT_TRUE(onB.IsActive());
  EXPECT_EQ(KillAll(false), 1);
  EXPECT_FALSE(IsTweening(b));
  // No frame has run, so a kill without completion leaves the position where it started.
  EXPECT_EQ(b->localPosition().x, 0);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
  struct Case {
    LoopType type;
    float at1_5;  // value after 1.5 s of a 0 → 1 linear tween of 1 s looped twice
    float atEnd;
  };
  // After 1.5 s the second loop is half done. Restart goes up again and Yoyo comes down, so both
  // show 0.5, and only the end value tells them apart. Incremental adds the first loop's distance
  // and shows 1.5.
  const Case cases[] = {{LoopType::Restart, 0.5f, 1}, {LoopType::Yoyo, 0.5f, 0}, {LoopType::Incremental, 1.5f, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    value = 0;
    journal.clear();
    ToValue(1, 1).SetLoops(2, c.type).SetEase(Ease::Linear).OnStepComplete(Note("step")).OnComplete(Note("done"));
    Play(1.5);
    EXPECT_NEAR(value, c.at1_5, 1e-4f);
    Play(1);
    EXPECT_FLOAT_EQ(value, c.atEnd);
    EXPECT_EQ(journal, (std::vector<std::string>{"step", "step", "done"}));
  }
}

TEST_F(TweenTest, RelativeTimeScaleAndDelayedCalls) {
  value = 2;
  // Relative makes the end 2 + 3 = 5, and the tween's own time scale of 2 plays its 1 s in 0.5 s.
  ToValue(3, 1).SetRelative().SetTimeScale(2);
  Play(0.5);
  EXPECT_FLOAT_EQ(value, 5);

  Time::SetTimeScale(0);
  DelayedCall(0.5f, Note("real"), true);
  DelayedCall(0.5f, Note("game"), false);
  // After 0.4 s neither call is due. At 0.6 s the one on real time has fired, while the other has
  // gathered no game time and needs its full 0.5 s after the scale returns to 1.
  Play(0.4);
  EXPECT_TRUE(journal.empty());
  Play(0.2);
  EXPECT_EQ(journal, std::vector<std::string>{"real"});
  Time::SetTimeScale(1);
  Play(0.5);
  EXPECT_EQ(journal, (std::vector<std::string>{"real", "game"}));
}

TEST_F(TweenTest, CallbacksRunInOrderAndAnAutoKillOffTweenStays) {
  Tween t = ToValue(1, 0.2f)
                .SetAutoKill(false)
                .SetTarget(GameObject::Create("holder"))
                .OnStart(Note("start"))
                .OnStepComplete(Note("step"))
                .OnComplete(Note("complete"))
                .OnKill(Note("kill"));
  Play(0.3);
  EXPECT_EQ(journal, (std::vector<std::string>{"start", "step", "complete"}));
  EXPECT_TRUE(t.IsActive());
  EXPECT_TRUE(t.IsComplete());
  t.Kill();
  EXPECT_EQ(journal.back(), "kill");
}

TEST_F(TweenTest, RotationsTakeTheShorterWayOrWholeTurns) {
  Transform* t = GameObject::Create("spinner")->transform();
  t->SetLocalEulerAngles(Vector3(0, 0, -2));
  LocalRotate(*t, Vector3(0, 0, 2), 1).SetEase(Ease::Linear);
  Play(0.5);
  // -2° is the same rotation as 358°, so a plain blend of the angles would stand at 180° here.
  // Comparing quaternions by angle avoids depending on how Euler angles are wrapped.
  EXPECT_NEAR(Angle(t->localRotation(), IdentityQuaternion()), 0, 1e-2f);  // through 0, not round the back
  // Ends the half-finished rotation so that it cannot write to the same transform as the next one.
  Kill(t);

  t->SetLocalEulerAngles(Vector3(0));
  // FastBeyond360 keeps the full 720°. The shorter way would see no difference between start and
  // end and would not turn at all.
  LocalRotate(*t, Vector3(0, 720, 0), 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Play(0.3);  // 216°: past half a turn on the way to two turns
  EXPECT_NEAR(Angle(t->localRotation(), Euler(0, 216, 0)), 0, 1e-2f);
  Play(0.7);
  EXPECT_NEAR(Angle(t->localRotation(), IdentityQuaternion()), 0, 1e-2f);

  // From a start that wraps: the wobble from -2° to 2° goes through 0.
  LocalRotate(*t, Vector3(0, 0, 2), 1).From(Vector3(0, 0, -2)).SetEase(Ease::Linear);
  EXPECT_NEAR(Angle(t->localRotation(), Euler(0, 0, -2)), 0, 1e-2f);
  Play(0.2);
  // A fifth of the 4° way from -2° gives -2 + 0.8 = -1.2°.
  EXPECT_NEAR(Angle(t->localRotation(), Euler(0, 0, -1.2f)), 0, 1e-2f);
}

TEST_F(TweenTest, IntegersRoundHalvesToEvenAndColoursBlend) {
  int count = 0;
  To<int>([&] { return count; }, [&](const int& v) { count = v; }, 5, 1).SetEase(Ease::Linear);
  Color c = Color::Black();
  To<Color>([&] { return c; }, [&](const Color& v) { c = v; }, Color::White().WithAlpha(0), 1).SetEase(Ease::Linear);
  Play(0.5);
  EXPECT_EQ(count, 2);  // 2.5 rounds to 2
  EXPECT_NEAR(c.r, 0.5f, 1e-4f);
  EXPECT_NEAR(c.a, 0.5f, 1e-4f);
}

// An empty behaviour, needed only as the owner that StartSequence runs the coroutine on.
class Awaiter : public Behaviour {};

// The coroutine keeps only the two pointers, so the transform and the journal must outlive it. The
// frame number is noted on resuming, which shows when the await returned and not just that it did.
Sequence AwaitTween(Transform* t, std::vector<std::string>* journal) {
  co_await Scale(*t, 0.0f, 0.2f);
  journal->push_back("scaled " + std::to_string(Time::frameCount()));
}

TEST_F(TweenTest, ASequenceAwaitsATweensCompletion) {
  GameObject* go = GameObject::Create("awaiter");
  StartSequence(*go->AddComponent<Awaiter>(), AwaitTween(go->transform(), &journal));
  Play(0.1);
  EXPECT_TRUE(journal.empty());
  Play(0.2);
  // Completes in the tweens' update of frame 2; the sequence sees it next frame.
  EXPECT_EQ(journal, std::vector<std::string>{"scaled 3"});
}

TEST_F(TweenTest, HandlesOfFinishedTweensAreHarmless) {
  Tween t = ToValue(1, 0.1f);
  Play(0.2);
  EXPECT_FALSE(t.IsActive());
  // Setters on a finished tween return a handle that can still be chained, and neither they nor
  // Kill and Complete may touch the value again. A default-constructed handle behaves the same
  // way.
  t.SetEase(Ease::InBack).SetDelay(1).Kill(true);
  t.Complete();
  Tween empty;
  EXPECT_FALSE(empty.IsActive());
  empty.Kill();
  EXPECT_FLOAT_EQ(value, 1);
}

}  // namespace
