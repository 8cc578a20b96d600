// A whole headless game frame while a screen plays its entrance, replayed every
// 1.5 s, against the same frame with no screen open (argument 0).
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "game/core/SceneRefs.h"
#include "game/ui/framework/PanelType.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIPanel.h"
#include "support/GameHarness.h"

namespace {

void BM_ScreenEntranceFrame(benchmark::State& state) {
  // Benchmark arguments are integers, so the panel type travels as its number; the value equal to
  // Invalid leaves `panel` null and the loop only steps frames.
  const auto type = static_cast<game::PanelType>(state.range(0));
  testing_support::GameHarness h;
  h.StepUntilPlaying();
  // Reaching play and the 30 frames after it stay outside the timed loop.
  h.Step(30);
  game::UIController* ui = game::SceneRefs::uiController().get();
  game::UIPanel* panel = type == game::PanelType::Invalid ? nullptr : ui->GetPanel<game::UIPanel>(type);
  int frame = 0;
  for (auto _ : state) {
    // True on frames 0, 90, 180 and so on, so the first timed frame already opens the panel.
    // Switching it off and on is timed together with the step that follows.
    if (panel && frame % 90 == 0) {
      panel->gameObject()->SetActive(false);
      panel->gameObject()->SetActive(true);
    }
    h.Step(1);
    ++frame;
  }
}
BENCHMARK(BM_ScreenEntranceFrame)
    ->ArgName("panel")
    ->Arg(0)
    ->Arg(static_cast<int>(game::PanelType::Highscore))
    ->Arg(static_cast<int>(game::PanelType::WorldCompleted))
    ->Arg(static_cast<int>(game::PanelType::SlotMachineUnlock))
    ->Arg(static_cast<int>(game::PanelType::SkinUnlocked))
    ->Arg(static_cast<int>(game::PanelType::Settings))
    ->Arg(static_cast<int>(game::PanelType::WeaponShop))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
