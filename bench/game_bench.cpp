// The whole headless game. BM_AutoPlayedThrows: the bot plays 20 throws, with or
// without the draws the null device is handed; reports
// game seconds simulated per wall and per CPU second, the worst frame's CPU time
// (a throw ends with a scene reload), the frames over 4 ms, the worst frame that
// loads no scene, and the heap allocations of the frames that load none.
// BM_GameplaySceneReload: the reload after a throw alone, from the frame that
// rebuilds the scene to the next throw's first playing frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "AllocationCounter.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/RenderService.h"
#include "game/content/bot/AutoPlay.h"
#include "game/core/Gameplay.h"
#include "support/GameHarness.h"

namespace {

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_AutoPlayedThrows(benchmark::State& state) {
  const int throws = static_cast<int>(state.range(0));
  const bool draws = state.range(1) != 0;
  double gameSeconds = 0, wallSeconds = 0, cpuSeconds = 0, worstFrame = 0, worstSteadyFrame = 0;
  int frames = 0, slowFrames = 0, steadyFrames = 0;
  std::uint64_t steadyAllocations = 0;
  for (auto _ : state) {
    testing_support::GameHarness h;
    h.context().Find<engine::RenderService>()->SetCollecting(draws);
    h.StepUntilPlaying();
    game::AutoPlay bot(throws, [&frames](const std::string& line) {
      if (std::getenv("GAME_BENCH_TRACE")) std::fprintf(stderr, "frame %d: %s\n", frames, line.c_str());
    });
    const double game0 = engine::Time::timeAsDouble();
    const double cpu0 = CpuSeconds();
    const auto wall0 = std::chrono::steady_clock::now();
    while (!bot.done() && frames < 200000) {
      const size_t loads0 = h.scenesLoaded.size();
      const std::uint64_t allocs0 = bench::Allocations();
      const double c0 = CpuSeconds();
      bot.Tick();
      h.Step(1);
      const double cpu = CpuSeconds() - c0;
      worstFrame = std::max(worstFrame, cpu);
      slowFrames += cpu > 0.004 ? 1 : 0;
      if (h.scenesLoaded.size() == loads0) {
        worstSteadyFrame = std::max(worstSteadyFrame, cpu);
        steadyAllocations += bench::Allocations() - allocs0;
        ++steadyFrames;
      }
      if (cpu > 0.003 && std::getenv("GAME_BENCH_TRACE")) std::fprintf(stderr, "frame %d %.2f ms\n", frames, cpu * 1000);
      ++frames;
    }
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    cpuSeconds += CpuSeconds() - cpu0;
    gameSeconds += engine::Time::timeAsDouble() - game0;
  }
  state.counters["game_s_per_wall_s"] = gameSeconds / std::max(wallSeconds, 1e-9);
  state.counters["game_s_per_cpu_s"] = gameSeconds / std::max(cpuSeconds, 1e-9);
  state.counters["worst_frame_ms"] = worstFrame * 1000;
  state.counters["worst_steady_frame_ms"] = worstSteadyFrame * 1000;
  state.counters["frames"] = frames;
  state.counters["frames_over_4ms"] = slowFrames;
  state.counters["allocs_per_frame"] = static_cast<double>(steadyAllocations) / std::max(steadyFrames, 1);
}
// draws:0 as the app's headless runs (the null device gets no draws), draws:1 as tests and screens.
BENCHMARK(BM_AutoPlayedThrows)
    ->ArgNames({"throws", "draws"})
    ->Args({20, 0})
    ->Args({20, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_GameplaySceneReload(benchmark::State& state) {
  testing_support::GameHarness h;
  h.StepUntilPlaying();
  const size_t loads0 = h.scenesLoaded.size();
  double worstFrame = 0, loadFrames = 0, totalFrames = 0;
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name());
    const std::uint64_t allocs0 = bench::Allocations();
    int frames = 0;
    do {
      const double c0 = CpuSeconds();
      h.Step(1);
      worstFrame = std::max(worstFrame, CpuSeconds() - c0);
      ++frames;
    } while ((frames < 2 || !h.Playing()) && frames < 600);
    allocations += bench::Allocations() - allocs0;
    totalFrames += frames;
    loadFrames += 1;
  }
  state.counters["worst_frame_ms"] = worstFrame * 1000;
  state.counters["frames_to_play"] = totalFrames / std::max(loadFrames, 1.0);
  state.counters["allocs_per_reload"] = static_cast<double>(allocations) / std::max(loadFrames, 1.0);
  state.counters["loads"] = static_cast<double>(h.scenesLoaded.size() - loads0);
}
BENCHMARK(BM_GameplaySceneReload)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
