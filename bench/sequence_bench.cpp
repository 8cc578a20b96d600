// Sequence resumes per frame: 1,000 running sequences, ns per resume and heap
// allocations per frame.
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/sequence/SequenceScheduler.h"
#include "engine/sequence/Sequences.h"
#include "support/EngineHarness.h"

// Counted by the hook in tween_bench.cpp.
long long BenchAllocations();
// Defined in tween_bench.cpp like the counter above, so both files must be linked into one
// executable. The result is -1 when the counting operator new is not the one in use.
double BenchAllocationsPerFrame(long long allocations, benchmark::IterationCount frames);

namespace {

// Adds nothing to Behaviour; it only gives the sequences an owner to be started on.
class Host : public engine::Behaviour {};

// The count goes up after the await, so it records resumes and not the first start.
engine::Sequence EveryFrame(long long* resumes) {
  for (;;) {
    co_await engine::NextFrame();
    ++*resumes;
  }
}

// The same loop through a timed wait of zero length, to compare its cost with NextFrame.
engine::Sequence Timed(long long* resumes) {
  for (;;) {
    co_await engine::Seconds(0.0);
    ++*resumes;
  }
}

template <engine::Sequence (*Body)(long long*)>
void BM_SequenceResume(benchmark::State& state) {
  testing_support::EngineHarness harness;
  auto* scheduler = harness.context().Find<engine::SequenceScheduler>();
  auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
  long long resumes = 0;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) engine::StartSequence(*host, Body(&resumes));
  engine::TimeState& time = harness.context().time();
  // Time is advanced by hand, 1/60 s a frame, and only the scheduler runs, so other engine work
  // stays out of the figures.
  auto frame = [&] {
    time.frameCount += 1;
    time.time += 1.0 / 60.0;
    time.unscaledTime += 1.0 / 60.0;
    scheduler->RunUpdate();
  };
  // One untimed frame comes first; the allocation baseline and the zeroed count after it keep
  // start-up out of the results.
  frame();
  const long long before = BenchAllocations();
  resumes = 0;
  for (auto _ : state) frame();
  const long long allocations = BenchAllocations() - before;
  // Rate plus invert gives elapsed time divided by resumes: 500,000 resumes in 0.01 s show as 20
  // ns.
  state.counters["ns_per_resume"] =
      benchmark::Counter(static_cast<double>(resumes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                         benchmark::Counter::kIs1000);
  state.counters["allocs_per_frame"] = BenchAllocationsPerFrame(allocations, state.iterations());
  state.counters["running"] = static_cast<double>(scheduler->runningCount());
}
BENCHMARK(BM_SequenceResume<EveryFrame>)->Name("BM_SequenceResume_NextFrame")->Arg(1000);
BENCHMARK(BM_SequenceResume<Timed>)->Name("BM_SequenceResume_Seconds")->Arg(1000);

}  // namespace
