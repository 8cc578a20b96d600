// Tween updates per frame: 10,000 live tweens, ns per tween and heap allocations per frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "support/EngineHarness.h"

// Allocation counting for this executable's benchmarks (the sequence benchmark uses it
// too). Weak, so another benchmark file may bring its own operator new without a
// clash; when that one wins, the counters below report -1 instead of a wrong zero.
__attribute__((weak)) long long boxfling_bench_allocations = 0;
#if !defined(__SANITIZE_ADDRESS__)
__attribute__((weak)) void* operator new(std::size_t size) {
  __atomic_add_fetch(&boxfling_bench_allocations, 1, __ATOMIC_RELAXED);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
#endif

long long BenchAllocations() { return __atomic_load_n(&boxfling_bench_allocations, __ATOMIC_RELAXED); }

// -1 when the count can't be trusted.
double BenchAllocationsPerFrame(long long allocations, benchmark::IterationCount frames) {
  const long long before = BenchAllocations();
  void* probe = ::operator new(16);  // a direct call, which the compiler may not elide
  benchmark::DoNotOptimize(probe);
  ::operator delete(probe);
  if (BenchAllocations() == before) return -1;
  return static_cast<double>(allocations) / static_cast<double>(frames);
}

namespace {

constexpr double kFrame = 1.0 / 60.0;

template <class Setup>
void RunFrames(benchmark::State& state, Setup setup) {
  testing_support::EngineHarness harness;
  auto* manager = harness.context().Find<engine::tween::TweenManager>();
  const int count = static_cast<int>(state.range(0));
  setup(count);
  for (int i = 0; i < 3; ++i) manager->Update(kFrame, kFrame);  // every tween started
  const long long before = BenchAllocations();
  for (auto _ : state) manager->Update(kFrame, kFrame);
  const long long allocations = BenchAllocations() - before;
  state.counters["ns_per_tween"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * count,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
  state.counters["allocs_per_frame"] = BenchAllocationsPerFrame(allocations, state.iterations());
  state.counters["live"] = static_cast<double>(manager->activeCount());
}

// Transforms moving back and forth for ever: the engine's write costs included.
void BM_TweenUpdate_TransformLocalMove(benchmark::State& state) {
  std::vector<engine::Transform*> transforms;
  RunFrames(state, [&](int count) {
    for (int i = 0; i < count; ++i) {
      engine::Transform* t = engine::GameObject::Create("tweened")->transform();
      engine::tween::LocalMove(*t, engine::Vector3(1, 2, 3), 0.5f + 0.001f * static_cast<float>(i % 100))
          .SetLoops(-1, engine::tween::LoopType::Yoyo)
          .SetEase(engine::tween::Ease::InOutSine);
    }
  });
}
BENCHMARK(BM_TweenUpdate_TransformLocalMove)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Plain floats through a getter and a setter: the library's own cost.
void BM_TweenUpdate_FloatValue(benchmark::State& state) {
  std::vector<float> values(static_cast<size_t>(state.range(0)));
  RunFrames(state, [&](int count) {
    for (int i = 0; i < count; ++i) {
      float* v = &values[static_cast<size_t>(i)];
      engine::tween::To<float>([v] { return *v; }, [v](const float& x) { *v = x; }, 1.0f, 2.0f)
          .SetLoops(-1, engine::tween::LoopType::Restart)
          .SetEase(engine::tween::Ease::OutBack);
    }
  });
}
BENCHMARK(BM_TweenUpdate_FloatValue)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Sequences of three nested tweens each.
void BM_TweenUpdate_Sequences(benchmark::State& state) {
  std::vector<float> values(static_cast<size_t>(state.range(0)));
  RunFrames(state, [&](int count) {
    for (int i = 0; i < count; ++i) {
      float* v = &values[static_cast<size_t>(i)];
      auto step = [v](float end) {
        return engine::tween::To<float>([v] { return *v; }, [v](const float& x) { *v = x; }, end, 0.3f);
      };
      engine::tween::NewSequence()
          .Append(step(1))
          .Append(step(0))
          .Join(step(2))
          .AppendInterval(0.1f)
          .SetLoops(-1, engine::tween::LoopType::Yoyo);
    }
  });
}
BENCHMARK(BM_TweenUpdate_Sequences)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
