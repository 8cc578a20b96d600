/*
 * Drives coroutine sequences one frame at a time and checks when they resume, when they end and
 * what becomes of their locals. A sequence is started on a Host, runs inside StartSequence up to
 * its first wait, and goes on as harness.Step advances the frames. The sequences report through
 * raw pointers to a test's journal, counters and frame numbers, so those have to stay alive as
 * long as the sequence can still run. Frame 0 is the time before the first step, which is why work
 * done inside StartSequence is expected there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/sequence/Sequences.h"
#include "support/EngineHarness.h"
#include "support/LogCapture.h"

using namespace engine;
using testing_support::EngineHarness;
using testing_support::LogCapture;

namespace {

using Journal = std::vector<std::string>;

// Tags an entry with the current frame, as in "late@2", so one comparison of journals checks both
// order and timing.
std::string At(const std::string& what) { return what + "@" + std::to_string(Time::frameCount()); }

// Writes the frame's LateUpdate into the journal, so end-of-frame waits can be placed.
class LateRecorder : public Behaviour {
 public:
  // Must be set before the first step, since LateUpdate uses it without a null check.
  Journal* journal = nullptr;
  void LateUpdate() override { journal->push_back(At("late")); }
};

class Host : public Behaviour {};

// Counts its own destruction: the sequence's locals.
struct Local {
  int* destroyed;
  ~Local() { ++*destroyed; }
};

struct SequenceTest : ::testing::Test {
  EngineHarness harness;
  Host* host = nullptr;
  Journal journal;

  // The harness member is already built when this body runs, so the object is created on a live
  // engine.
  SequenceTest() {
    GameObject* go = GameObject::Create("host");
    host = go->AddComponent<Host>();
  }
};

Sequence WaitsOfEveryKind(Journal* j) {
  j->push_back(At("start"));
  co_await NextFrame();
  j->push_back(At("next"));
  co_await EndOfFrame();
  j->push_back(At("end"));
  co_await FixedStep();
  j->push_back(At(Time::inFixedTimeStep() ? "fixed" : "not-fixed"));
  co_await EndOfFrame();
  j->push_back(At("end"));
  co_await EndOfFrame();
  j->push_back(At("end"));
}

TEST_F(SequenceTest, EachWaitResumesInItsPhaseOfTheFrame) {
  host->gameObject()->AddComponent<LateRecorder>()->journal = &journal;
  StartSequence(*host, WaitsOfEveryKind(&journal));
  // Frames of 1/60 s: the first fixed step of 0.02 s falls in frame 2.
  harness.Step(3);
  // A fixed step comes before LateUpdate, so an end-of-frame wait begun there still ends in frame
  // 2. One begun at the end of frame 2 has missed that phase and ends in frame 3.
  const Journal expected = {"start@0", "next@1",  "late@1", "end@1", "fixed@2",
                            "late@2",  "end@2",   "late@3", "end@3"};
  EXPECT_EQ(journal, expected);
}

Sequence WaitSeconds(double seconds, bool realtime, int* doneFrame) {
  if (realtime) {
    co_await SecondsRealtime(seconds);
  } else {
    co_await Seconds(seconds);
  }
  *doneFrame = Time::frameCount();
}

// Half a second is 30 frames. The real-time wait ends on frame 30 although the scale is 0, while
// the scaled one has gained nothing by frame 60. It then needs 30 frames of its own: 29 bring it
// to frame 89, still waiting, and one more ends it on frame 90.
TEST_F(SequenceTest, ScaledWaitsFreezeAtTimeScaleZeroWhileRealTimeWaitsFinish) {
  int scaled = -1, real = -1;
  StartSequence(*host, WaitSeconds(0.5, false, &scaled));
  StartSequence(*host, WaitSeconds(0.5, true, &real));
  Time::SetTimeScale(0);
  harness.Step(60);
  EXPECT_EQ(scaled, -1);
  EXPECT_EQ(real, 30);
  Time::SetTimeScale(1);
  harness.Step(29);
  EXPECT_EQ(scaled, -1);
  harness.Step();
  EXPECT_EQ(scaled, 90);
}

// Five steps add up to 0.10 s and the sixth to 0.12 s. A sum that fell short of the target by a
// rounding error would finish on frame 7 instead.
TEST_F(SequenceTest, TimeIsKeptInDoubleSoSixStepsOfTwoHundredthsReachTheTarget) {
  int done = -1;
  StartSequence(*host, WaitSeconds(0.12, false, &done));
  harness.Step(5, 0.02);
  EXPECT_EQ(done, -1);
  harness.Step(1, 0.02);
  EXPECT_EQ(done, 6);
}

// Never returns, so its local can only be destroyed by the scheduler destroying the suspended
// coroutine.
Sequence CountFrames(int* destroyed, int* frames) {
  Local local{destroyed};
  for (;;) {
    co_await NextFrame();
    ++*frames;
  }
}

TEST_F(SequenceTest, StopsWithItsOwnerAndDestroysItsLocals) {
  struct Case {
    const char* name;
    void (*stop)(Host& host, SequenceHandle handle);
    int framesAfterStop;  // a destroyed owner lives on until the end of the frame
  };
  const Case cases[] = {
      {"disable", [](Host& h, SequenceHandle) { h.SetEnabled(false); }, 0},
      {"deactivate", [](Host& h, SequenceHandle) { h.gameObject()->SetActive(false); }, 0},
      {"destroy", [](Host& h, SequenceHandle) { Destroy(h.gameObject()); }, 1},
      {"destroy component", [](Host& h, SequenceHandle) { Destroy(&h); }, 1},
      {"stop handle", [](Host&, SequenceHandle s) { StopSequence(s); }, 0},
      {"stop all", [](Host& h, SequenceHandle) { StopAllSequences(h); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh owner for each case, because some of the cases destroy or disable theirs.
    Host* owner = GameObject::Create(c.name)->AddComponent<Host>();
    int destroyed = 0, frames = 0;
    SequenceHandle handle = StartSequence(*owner, CountFrames(&destroyed, &frames));
    harness.Step(2);
    EXPECT_EQ(frames, 2);
    EXPECT_TRUE(IsSequenceRunning(handle));
    c.stop(*owner, handle);
    harness.Step(2);
    EXPECT_EQ(destroyed, 1);
    // The two destroy cases expect 3: the owner is still alive during the next frame's update, so
    // the sequence counts once more before it goes.
    EXPECT_EQ(frames, 2 + c.framesAfterStop);
    EXPECT_FALSE(IsSequenceRunning(handle));
  }
}

TEST_F(SequenceTest, DoesNotStartOnADisabledOwner) {
  LogCapture log;
  host->SetEnabled(false);
  int destroyed = 0, frames = 0;
  SequenceHandle handle = StartSequence(*host, CountFrames(&destroyed, &frames));
  EXPECT_FALSE(handle);
  EXPECT_EQ(log.Count(LogKind::Error), 1);
  // Enabling the owner afterwards must not bring the refused sequence to life.
  host->SetEnabled(true);
  harness.Step(2);
  EXPECT_EQ(frames, 0);
}

Sequence Inner(Journal* j) {
  j->push_back(At("inner start"));
  co_await NextFrame();
  j->push_back(At("inner end"));
}

Sequence Outer(Journal* j) {
  j->push_back(At("outer start"));
  co_await Inner(j);
  j->push_back(At("outer resumed"));
  Sequence later = Inner(j);  // made now, run when awaited
  co_await NextFrame();
  co_await later;
  j->push_back(At("outer end"));
}

TEST_F(SequenceTest, AwaitingASequenceRunsItAtOnceAndResumesWhenItEnds) {
  StartSequence(*host, Outer(&journal));
  harness.Step(3);
  // The second Inner is created in frame 1 but logs nothing until it is awaited in frame 2. Each
  // time Inner ends, Outer goes on in the same frame without waiting for another.
  const Journal expected = {"outer start@0",  "inner start@0", "inner end@1", "outer resumed@1",
                            "inner start@2", "inner end@3",   "outer end@3"};
  EXPECT_EQ(journal, expected);
}

// Collects the range of stack addresses at which the nested sequences ran, and the order in which
// their locals were destroyed.
struct DepthProbe {
  char* lowest = nullptr;
  char* highest = nullptr;
  int finished = 0;
  std::vector<int> destroyedDepths;
  void Mark(void* address) {
    char* a = static_cast<char*>(address);
    if (!lowest || a < lowest) lowest = a;
    if (!highest || a > highest) highest = a;
  }
  size_t spread() const { return static_cast<size_t>(highest - lowest); }
};

struct DepthLocal {
  DepthProbe* probe;
  int depth;
  ~DepthLocal() { probe->destroyedDepths.push_back(depth); }
};

// Each level awaits the one below it and only level 0 waits for a frame, so the whole chain is
// suspended until then and unwinds upwards from level 0.
Sequence Deep(int depth, DepthProbe* probe) {
  DepthLocal local{probe, depth};
  // The address of a local would tell nothing, as locals that live across a wait are kept in the
  // coroutine's own frame; the builtin gives the real stack position.
  probe->Mark(__builtin_frame_address(0));
  if (depth == 0) {
    co_await NextFrame();
  } else {
    co_await Deep(depth - 1, probe);
  }
  probe->Mark(__builtin_frame_address(0));
  ++probe->finished;
}

constexpr int kDeep = 100000;

TEST_F(SequenceTest, AHundredThousandNestedSequencesRunToCompletionWithoutStackGrowth) {
  DepthProbe probe;
  SequenceHandle handle = StartSequence(*host, Deep(kDeep, &probe));
  EXPECT_TRUE(IsSequenceRunning(handle));
  EXPECT_EQ(probe.finished, 0);
  harness.Step();
  // Levels 0 to kDeep make kDeep + 1 sequences, and all of them finish within the one step that
  // resumes level 0.
  EXPECT_EQ(probe.finished, kDeep + 1);
  EXPECT_FALSE(IsSequenceRunning(handle));
  // Every level ran from the scheduler's own loop, none from the one above it.
  EXPECT_LT(probe.spread(), 4096u);
}

TEST_F(SequenceTest, AHundredThousandNestedSequencesStopAtFullDepthInnermostFirst) {
  DepthProbe probe;
  StartSequence(*host, Deep(kDeep, &probe));
  // Stops the chain while level 0 is still waiting, so no level reaches its end and the
  // destructors alone fill destroyedDepths, within this call.
  host->SetEnabled(false);
  EXPECT_EQ(probe.finished, 0);
  ASSERT_EQ(probe.destroyedDepths.size(), static_cast<size_t>(kDeep + 1));
  for (int i = 0; i <= kDeep; ++i) {
    // FAIL leaves the test at the first level out of order, instead of reporting up to a hundred
    // thousand mismatches.
    if (probe.destroyedDepths[i] != i) FAIL() << "level " << probe.destroyedDepths[i] << " destroyed at " << i;
  }
}

Sequence Throws(int* reached) {
  co_await NextFrame();
  ++*reached;
  throw std::runtime_error("sequence failed");
}

Sequence CatchesNested(int* reached, bool* caught) {
  try {
    co_await Throws(reached);
  } catch (const std::runtime_error&) {
    *caught = true;
  }
  // Waiting again after the catch shows that the outer sequence is still scheduled; reached is 1
  // from Throws and becomes 2 one frame later.
  co_await NextFrame();
  ++*reached;
}

TEST_F(SequenceTest, AnExceptionIsLoggedAndEndsOnlyItsSequence) {
  LogCapture log;
  int thrownReached = 0, destroyed = 0, frames = 0;
  SequenceHandle failing = StartSequence(*host, Throws(&thrownReached));
  SequenceHandle other = StartSequence(*host, CountFrames(&destroyed, &frames));
  harness.Step(3);
  EXPECT_EQ(thrownReached, 1);
  EXPECT_FALSE(IsSequenceRunning(failing));
  EXPECT_TRUE(IsSequenceRunning(other));
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(log.Count(LogKind::Exception), 1);
  EXPECT_TRUE(log.Contains("sequence failed"));

  // A sequence may catch what a nested one threw.
  int reached = 0;
  bool caught = false;
  StartSequence(*host, CatchesNested(&reached, &caught));
  harness.Step(2);
  EXPECT_TRUE(caught);
  EXPECT_EQ(reached, 2);
  // Still the one from the first sequence: an exception caught by the awaiting sequence is not
  // logged.
  EXPECT_EQ(log.Count(LogKind::Exception), 1);
  // The counting sequence writes to this test's locals as it ends: it ends with them.
  StopSequence(other);
  // No step lies between, so stopping from outside destroys the locals inside the call itself.
  EXPECT_EQ(destroyed, 1);
}

// Counts how often the condition is evaluated, to tell a single test at the await from one in each
// frame.
Sequence WaitUntil(bool* flag, int* tests, int* doneFrame) {
  co_await Until([flag, tests] {
    ++*tests;
    return *flag;
  });
  *doneFrame = Time::frameCount();
}

TEST_F(SequenceTest, UntilGoesOnAtOnceOrTestsOncePerFrame) {
  bool flag = true;
  int tests = 0, done = -1;
  StartSequence(*host, WaitUntil(&flag, &tests, &done));
  // A condition that already holds costs no frame: one test, and the sequence is finished before
  // StartSequence returns.
  EXPECT_EQ(done, 0);
  EXPECT_EQ(tests, 1);

  flag = false;
  tests = 0;
  done = -1;
  StartSequence(*host, WaitUntil(&flag, &tests, &done));
  harness.Step(3);
  // One test at the await and one in each of three frames.
  EXPECT_EQ(tests, 4);
  EXPECT_EQ(done, -1);
  flag = true;
  harness.Step();
  EXPECT_EQ(done, 4);
}

// Takes the handle by pointer because it is assigned only after StartSequence returns; the first
// wait makes sure it is there when read.
Sequence StopsItself(SequenceHandle* self, int* destroyed, int* after) {
  Local local{destroyed};
  co_await NextFrame();
  StopSequence(*self);
  ++*after;  // runs on to its next wait
  co_await NextFrame();
  ++*after;
}

TEST_F(SequenceTest, StoppingFromInsideEndsItAtItsNextWait) {
  SequenceHandle self;
  int destroyed = 0, after = 0;
  self = StartSequence(*host, StopsItself(&self, &destroyed, &after));
  harness.Step(3);
  // The increment after the stop still ran, but the one after the following wait did not.
  EXPECT_EQ(after, 1);
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(IsSequenceRunning(self));
}

Sequence WaitForOther(SequenceHandle other, int* doneFrame) {
  co_await other;
  *doneFrame = Time::frameCount();
}

// The name is taken by value so that the coroutine keeps its own copy; a reference to the caller's
// temporary would dangle after the first wait.
Sequence LoadScene(std::string name, int* doneFrame) {
  auto op = SceneManager::LoadSceneAsync(name);
  co_await op;
  *doneFrame = Time::frameCount();
}

TEST_F(SequenceTest, AwaitsAnotherRunningSequenceAndASceneLoad) {
  int waitedFrame = -1, inner = -1;
  SequenceHandle other = StartSequence(*host, WaitSeconds(0.1, false, &inner));
  StartSequence(*host, WaitForOther(other, &waitedFrame));
  harness.Step(8);
  EXPECT_EQ(inner, 6);
  EXPECT_EQ(waitedFrame, 6);  // tested after the other one, in the same pass

  SceneManager::RegisterScene("SequenceTestNext", [] {});
  Host* keeper = GameObject::Create("keeper")->AddComponent<Host>();
  // The load would otherwise destroy the owner, and with it the sequence that has to report the
  // load.
  DontDestroyOnLoad(keeper->gameObject());
  int loaded = -1;
  StartSequence(*keeper, LoadScene("SequenceTestNext", &loaded));
  EXPECT_TRUE(harness.StepUntil([&] { return loaded >= 0; }, 30));
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "SequenceTestNext");
}

}  // namespace
