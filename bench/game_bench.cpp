// The whole headless game: the bot plays 20 throws. Reports game seconds
// simulated per wall second and the worst frame's CPU time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/core/Time.h"
#include "game/content/bot/AutoPlay.h"
#include "support/GameHarness.h"

namespace {

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_AutoPlayedThrows(benchmark::State& state) {
  const int throws = static_cast<int>(state.range(0));
  double gameSeconds = 0, wallSeconds = 0, worstFrame = 0;
  int frames = 0, slowFrames = 0;
  for (auto _ : state) {
    testing_support::GameHarness h;
    h.StepUntilPlaying();
    game::AutoPlay bot(throws, [](const std::string&) {});
    const double game0 = engine::Time::timeAsDouble();
    const auto wall0 = std::chrono::steady_clock::now();
    while (!bot.done() && frames < 200000) {
      const double c0 = CpuSeconds();
      bot.Tick();
      h.Step(1);
      const double cpu = CpuSeconds() - c0;
      worstFrame = std::max(worstFrame, cpu);
      slowFrames += cpu > 0.004 ? 1 : 0;
      if (cpu > 0.003 && std::getenv("GAME_BENCH_TRACE")) std::fprintf(stderr, "frame %d %.2f ms\n", frames, cpu * 1000);
      ++frames;
    }
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    gameSeconds += engine::Time::timeAsDouble() - game0;
  }
  state.counters["game_s_per_wall_s"] = gameSeconds / std::max(wallSeconds, 1e-9);
  state.counters["worst_frame_ms"] = worstFrame * 1000;
  state.counters["frames"] = frames;
  state.counters["frames_over_4ms"] = slowFrames;
}
BENCHMARK(BM_AutoPlayedThrows)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
