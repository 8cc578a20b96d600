/*
 * Builds sequences out of tweens, intervals and callbacks, steps the engine by fixed frames and
 * checks values and the callback journal at chosen times. Nested tweens take their time from the
 * sequence, so its ease, loops, kill and target act on all of them together. The tweens mostly
 * drive two floats, `value` and `other`, whose current content is also what a tween without From
 * starts from.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "TweenTestSupport.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace engine::tween;

namespace {

struct TweenSequenceTest : ::testing::Test, tween_tests::TweenFixture {
  // A second float, so that joined tweens can overlap without writing to the same variable.
  float other = 0;
  TweenOf<float> ToOther(float end, float duration) {
    return To<float>([this] { return other; }, [this](const float& v) { other = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
  TweenOf<float> Linear(float end, float duration) { return ToValue(end, duration).SetEase(Ease::Linear); }
};

TEST_F(TweenSequenceTest, PlacesTweensAndCallbacksOnOneTimeline) {
  // Prepending 0.5 s shifts everything placed before it. "quarter" moves from 0.25 to 0.75, the
  // first tween runs from 0.5 to 1.5, the interval lasts until 2 and the last tween runs from 2 to
  // 3.
  TweenSequence s = NewSequence();
  s.Append(Linear(1, 1))
      .Join(ToOther(2, 0.5f))
      .AppendCallback(Note("after first"))
      .AppendInterval(0.5f)
      .Append(Linear(3, 1))
      .InsertCallback(0.25f, Note("quarter"))
      .PrependInterval(0.5f)
      .OnComplete(Note("complete"));
  Play(0.5);  // the prepended pause
  EXPECT_EQ(value, 0);
  Play(0.5);
  EXPECT_NEAR(value, 0.5f, 1e-4f);
  EXPECT_NEAR(other, 2, 1e-4f);
  EXPECT_EQ(journal, std::vector<std::string>{"quarter"});
  Play(1);  // first tween done, then the interval
  EXPECT_NEAR(value, 1, 1e-4f);
  EXPECT_EQ(journal, (std::vector<std::string>{"quarter", "after first"}));
  Play(0.5);  // the last tween starts from where the first one left the value
  EXPECT_NEAR(value, 2, 1e-4f);
  Play(0.5);
  EXPECT_FLOAT_EQ(value, 3);
  EXPECT_EQ(journal.back(), "complete");
}

TEST_F(TweenSequenceTest, AnInsertedTweenReadsItsStartWhenTheTimelineReachesIt) {
  NewSequence().Insert(0.5f, Linear(10, 1));
  Play(0.3);
  EXPECT_EQ(value, 0);
  value = 4;  // moved by something else before the tween's start
  Play(0.2);
  // The timeline reaches the tween at 0.5 s and it takes 4 as its start, so half its duration
  // later it stands at 4 + (10 - 4) / 2 = 7.
  EXPECT_NEAR(value, 4, 1e-4f);
  Play(0.5);
  EXPECT_NEAR(value, 7, 1e-4f);
}

TEST_F(TweenSequenceTest, TheSequencesEaseRemapsItsInnerTimeline) {
  TweenSequence s = NewSequence();
  // The sequence lasts 1 s, so InQuad maps 0.4 to 0.16 and 0.5 to 0.25. The callback at 0.25
  // therefore fires after half a second of real play.
  s.Append(Linear(1, 1)).InsertCallback(0.25f, Note("quarter")).SetEase(Ease::InQuad);
  Play(0.4);  // inner time 0.16
  EXPECT_NEAR(value, 0.16f, 1e-4f);
  EXPECT_TRUE(journal.empty());
  Play(0.1);  // inner time 0.25
  EXPECT_NEAR(value, 0.25f, 1e-4f);
  EXPECT_EQ(journal, std::vector<std::string>{"quarter"});
}

TEST_F(TweenSequenceTest, LoopsRestartPlayBackwardsOrGoOn) {
  struct Case {
    LoopType type;
    float at2_5;  // a 0 → 1 then 1 → 2 sequence of 2 s, looped twice, after 2.5 s
                  // (incremental: each nested tween goes on from its own end)
    float atEnd;
  };
  // At 2.5 s the second loop is 0.5 s old. Restart replays 0 to 1 and stands at 0.5, and Yoyo
  // comes back from 2 and stands at 1.5. Incremental runs the first tween from 1 to 2, giving 1.5,
  // and then the second from 2 to 3.
  const Case cases[] = {{LoopType::Restart, 0.5f, 2}, {LoopType::Yoyo, 1.5f, 0}, {LoopType::Incremental, 1.5f, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // The sequence reads its start from `value`, so the end of the previous case must not leak
    // into this one.
    value = 0;
    journal.clear();
    NewSequence()
        .Append(Linear(1, 1))
        .Append(Linear(2, 1))
        .InsertCallback(0, Note("start"))
        .SetLoops(2, c.type)
        .OnStepComplete(Note("step"));
    Play(2.5);
    EXPECT_NEAR(value, c.at2_5, 1e-4f);
    Play(1.5);
    EXPECT_NEAR(value, c.atEnd, 1e-4f);
    const size_t starts = std::count(journal.begin(), journal.end(), "start");
    // Holds for Yoyo too, where the backward loop passes the callback at time 0 only at its end.
    EXPECT_EQ(starts, 2u);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "step"), 2);
  }
}

TEST_F(TweenSequenceTest, FromTweensShowTheirStartAtOnceAndKillCompletingLandsEverything) {
  TweenSequence s = NewSequence();
  s.Append(ToValue(5, 0.5f).From(-5))
      .Join(ToOther(1, 0.5f).From(0.5f))
      .Append(Linear(8, 0.5f))
      .AppendCallback(Note("inside"))
      .OnComplete(Note("complete"));
  // From writes the start value while the sequence is being built, before any frame has run.
  EXPECT_EQ(value, -5);
  EXPECT_EQ(other, 0.5f);
  Play(0.2);
  s.Kill(true);
  EXPECT_FLOAT_EQ(value, 8);
  EXPECT_FLOAT_EQ(other, 1);
  EXPECT_EQ(journal, std::vector<std::string>{"complete"});  // its own callbacks skipped on the jump
}

TEST_F(TweenSequenceTest, ASequenceWithATargetDiesWithItAndANestedTweensDeadTargetIsSkipped) {
  GameObject* screen = GameObject::Create("screen");
  GameObject* row = GameObject::Create("row");
  TweenSequence s = NewSequence();
  s.Append(LocalMove(*row->transform(), Vector3(1, 0, 0), 0.5f)).Append(Linear(1, 0.5f)).SetTarget(screen);
  Play(0.2);
  // The move is only 0.2 s into its 0.5 s here. Its slot on the timeline remains, so the second
  // tween still ends at 1 s.
  Destroy(row);
  Play(0.8);
  EXPECT_NEAR(value, 1, 1e-4f);  // the rest of the sequence went on

  TweenSequence second = NewSequence();
  second.Append(Linear(2, 1)).SetTarget(screen).OnKill(Note("kill"));
  EXPECT_TRUE(IsTweening(screen));
  Destroy(screen);
  Play(0.3);
  EXPECT_FALSE(second.IsActive());
  // The target's death ends the sequence without running OnKill, unlike an explicit Kill.
  EXPECT_TRUE(journal.empty());
}

TEST_F(TweenSequenceTest, NestedTweensBelongToTheirSequence) {
  testing_support::LogCapture log;
  TweenOf<float> inner = Linear(1, 1);
  TweenSequence s = NewSequence();
  s.Append(inner);
  inner.Kill(true);  // only the sequence can be killed
  EXPECT_TRUE(inner.IsActive());
  EXPECT_EQ(value, 0);

  TweenSequence forever = NewSequence();
  forever.Append(ToOther(1, 0.5f).SetLoops(-1, LoopType::Yoyo));
  // The count is for the whole test so far, so the refused Kill on the nested tween logged no
  // warning.
  EXPECT_EQ(log.Count(LogKind::Warning), 1);  // plays once inside a sequence
  Play(0.6);
  EXPECT_FALSE(forever.IsActive());
  EXPECT_FLOAT_EQ(other, 1);

  Play(0.1);  // `s` has started: it takes nothing more
  s.Append(ToOther(5, 1));
  EXPECT_EQ(log.Count(LogKind::Warning), 2);
  // Killing the sequence is what finally ends the nested tween's handle.
  s.Kill();
  EXPECT_FALSE(inner.IsActive());
}

}  // namespace
