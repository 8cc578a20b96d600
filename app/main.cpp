// boxfling: flags, window or headless, runs the loop.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/StartChecks.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/render/Gizmos.h"
#include "engine/runtime/Runtime.h"
#include "game/content/bot/AutoPlay.h"
#include "game/content/GameScenes.h"
#include "game/core/Gameplay.h"

int main(int argc, char** argv) {
  app::LaunchFlags flags;
  // Parse() writes to flags only when it returns Run, so nothing below sees half-read values.
  const app::CommandLine::Result parsed = app::CommandLine::Parse(argc, argv, flags);
  if (parsed.outcome != app::CommandLine::Outcome::Run) {
    const bool ok = parsed.outcome == app::CommandLine::Outcome::Exit;
    std::fputs(parsed.text.c_str(), ok ? stdout : stderr);
    return ok ? 0 : app::CommandLine::kUsageErrorStatus;
  }

  // Done before the Runtime is built, so a failed check leaves with status 1 and nothing to shut
  // down.
  if (const std::string problem = app::StartChecks::Problem(flags); !problem.empty()) {
    std::fputs(problem.c_str(), stderr);
    return 1;
  }

  engine::RuntimeOptions options;
  options.dataDir = flags.dataDir;
  options.seed = flags.seed;
  // A screenshot needs a real drawing device, so --screenshot overrules --headless here.
  options.headless = flags.headless && flags.screenshot.empty();
  options.collectDraws = false;  // a GL device still draws; nothing in the app reads the null one's draws
  options.windowWidth = flags.width;
  options.windowHeight = flags.height;
  options.screenshotPath = flags.screenshot;
  // The test is >= 0 because -1 means the flag was not given: --frames 0 keeps frame 0, and only
  // -1 becomes 60.
  if (!flags.screenshot.empty()) options.screenshotFrame = flags.frames >= 0 ? flags.frames : 60;
  options.dpi = flags.dpi;
  options.mute = flags.mute;
  options.language = flags.language;
  // The options are moved away here; from now on read them through runtime.options().
  engine::Runtime runtime(std::move(options));
  engine::Application::SetVersion(app::CommandLine::version());

  // This listener and the next are attached before BootGame(), so what booting sets off is printed
  // too. The flush matters when stdout is a pipe, where lines would otherwise wait in the buffer.
  engine::SceneManager::sceneLoaded() += [](engine::Scene& s, engine::LoadSceneMode) {
    std::printf("scene %s\n", s.name().c_str());
    std::fflush(stdout);
  };

  game::Gameplay::stageChanged() += [](game::GameplayStage stage) {
    std::printf("stage %s\n", game::ToString(stage));
    std::fflush(stdout);
  };
  engine::Gizmos::SetEnabled(flags.gizmos);
  if (flags.pauseAtFrame >= 0) {
    // The number is copied into the hook, while the runtime is held by reference. The equality
    // test picks out the single frame N; a run that ends earlier never pauses.
    runtime.AddHook(engine::FramePhase::EndOfFrame, [&runtime, frame = flags.pauseAtFrame] {
      if (engine::Time::frameCount() == frame) runtime.SetApplicationPaused(true);
    });
  }

  // Declared outside the if because the Update hook keeps a reference to this pointer and uses it
  // all through Run(). It stays null without --autoplay, hence the null test after the run.
  std::unique_ptr<game::AutoPlay> bot;
  if (flags.autoplay) {
    game::AutoPlay::Options botOptions;
    botOptions.takeAds = flags.autoplayAds;
    bot = std::make_unique<game::AutoPlay>(flags.throws, [](const std::string& line) {
      std::printf("%s\n", line.c_str());
      std::fflush(stdout);
    }, botOptions);
    runtime.AddHook(engine::FramePhase::Update, [&bot] {
      bot->Tick();
      // Checked right after Tick(), so the quit is asked for in the same frame in which the bot
      // finishes.
      if (bot->done()) engine::Application::Quit();
    });
  }

  game::BootGame();

  // The bot runs until its throws are done unless told how many frames.
  const int headlessFrames = flags.autoplay ? -1 : 300;
  // -1 sets no frame limit. Without --frames, a plain --headless run gets 300, while a windowed
  // run or a headless one with --autoplay gets -1.
  int frames = flags.frames >= 0 ? flags.frames : (flags.headless ? headlessFrames : -1);
  if (!flags.screenshot.empty()) frames = std::max(runtime.options().screenshotFrame, runtime.options().screenshotFrame + 1);
  runtime.Run(frames);
  if (bot && !bot->done())
    std::printf("autoplay stopped by --frames after %d of %d throws\n", bot->throwsEnded(), flags.throws);
  std::printf("ran %d frames, %.2f s of game time\n", engine::Time::frameCount(), engine::Time::timeAsDouble());
  return runtime.exitStatus();
}
