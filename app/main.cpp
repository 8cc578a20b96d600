// boxfling: flags, window or headless, runs the loop.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/render/Gizmos.h"
#include "engine/runtime/Runtime.h"
#include "game/content/AutoPlay.h"
#include "game/content/GameScenes.h"
#include "game/core/Gameplay.h"

namespace {

struct Flags {
  bool headless = false;
  int frames = -1;
  std::string dataDir;
  int seed = -1;
  int width = 540, height = 960;
  std::string screenshot;
  float dpi = 0;
  bool mute = false;
  bool gizmos = false;
  std::string language;
  int pauseAtFrame = -1;
  bool autoplay = false;
  int throws = 1;
};

bool ParseSize(const char* text, int& w, int& h) {
  return std::sscanf(text, "%dx%d", &w, &h) == 2 && w > 0 && h > 0;
}

void PrintHelp() {
  std::printf(
      "usage: boxfling [options]\n"
      "  --headless        run without a window, 1/60 s per frame\n"
      "  --frames N        stop after N frames (headless default: 300)\n"
      "  --data-dir DIR    keep saved data in DIR (default: $XDG_DATA_HOME/boxfling)\n"
      "  --seed N          seed the engine's random generator\n"
      "  --window WxH      window size (default 540x960)\n"
      "  --screenshot PNG  render offscreen and write PNG after --frames N (default 60)\n"
      "  --dpi N           screen density to report (default: the display's, else 160)\n"
      "  --mute            no sound\n"
      "  --gizmos          draw the debug lines of the scene's objects\n"
      "  --language NAME   system language to report (e.g. French)\n"
      "  --pause-at-frame N  raise the application's pause event at frame N\n"
      "  --autoplay        a bot plays; one line per throw, then quits\n"
      "  --throws N        throws the bot plays (default 1)\n"
      "  --help            this text\n");
}

bool ParseInt(const char* text, int& out) {
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  if (!text[0] || *end) return false;
  out = static_cast<int>(v);
  return true;
}

// Returns false (after printing why) when the arguments are not understood.
bool ParseFlags(int argc, char** argv, Flags& f) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](const char* name) -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "boxfling: %s needs a value\n", name);
        return nullptr;
      }
      return argv[++i];
    };
    if (a == "--help" || a == "-h") {
      PrintHelp();
      std::exit(0);
    } else if (a == "--headless") {
      f.headless = true;
    } else if (a == "--frames") {
      const char* v = value("--frames");
      if (!v || !ParseInt(v, f.frames) || f.frames < 0) return false;
    } else if (a == "--data-dir") {
      const char* v = value("--data-dir");
      if (!v) return false;
      f.dataDir = v;
    } else if (a == "--seed") {
      const char* v = value("--seed");
      if (!v || !ParseInt(v, f.seed)) return false;
    } else if (a == "--window") {
      const char* v = value("--window");
      if (!v || !ParseSize(v, f.width, f.height)) return false;
    } else if (a == "--screenshot") {
      const char* v = value("--screenshot");
      if (!v) return false;
      f.screenshot = v;
    } else if (a == "--dpi") {
      const char* v = value("--dpi");
      if (!v) return false;
      f.dpi = std::strtof(v, nullptr);
    } else if (a == "--pause-at-frame") {
      const char* v = value("--pause-at-frame");
      if (!v || !ParseInt(v, f.pauseAtFrame)) return false;
    } else if (a == "--autoplay") {
      f.autoplay = true;
    } else if (a == "--throws") {
      const char* v = value("--throws");
      if (!v || !ParseInt(v, f.throws) || f.throws < 1) return false;
    } else if (a == "--mute") {
      f.mute = true;
    } else if (a == "--gizmos") {
      f.gizmos = true;
    } else if (a == "--language") {
      const char* v = value("--language");
      if (!v) return false;
      f.language = v;
    } else {
      std::fprintf(stderr, "boxfling: unknown option %s (see --help)\n", a.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Flags flags;
  if (!ParseFlags(argc, argv, flags)) return 2;

  engine::RuntimeOptions options;
  options.dataDir = flags.dataDir;
  options.seed = flags.seed;
  options.headless = flags.headless && flags.screenshot.empty();
  options.windowWidth = flags.width;
  options.windowHeight = flags.height;
  options.screenshotPath = flags.screenshot;
  if (!flags.screenshot.empty()) options.screenshotFrame = flags.frames >= 0 ? flags.frames : 60;
  options.dpi = flags.dpi;
  options.mute = flags.mute;
  options.language = flags.language;
  engine::Runtime runtime(std::move(options));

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
    runtime.AddHook(engine::FramePhase::EndOfFrame, [&runtime, frame = flags.pauseAtFrame] {
      if (engine::Time::frameCount() == frame) runtime.SetApplicationPaused(true);
    });
  }

  std::unique_ptr<game::AutoPlay> bot;
  if (flags.autoplay) {
    bot = std::make_unique<game::AutoPlay>(flags.throws, [](const std::string& line) {
      std::printf("%s\n", line.c_str());
      std::fflush(stdout);
    });
    runtime.AddHook(engine::FramePhase::Update, [&bot] {
      bot->Tick();
      if (bot->done()) engine::Application::Quit();
    });
  }

  game::BootGame();

  // The bot runs until its throws are done unless told how many frames.
  const int headlessFrames = flags.autoplay ? -1 : 300;
  int frames = flags.frames >= 0 ? flags.frames : (flags.headless ? headlessFrames : -1);
  if (!flags.screenshot.empty()) frames = runtime.options().screenshotFrame + 1;
  runtime.Run(frames);
  std::printf("ran %d frames, %.2f s of game time\n", engine::Time::frameCount(), engine::Time::timeAsDouble());
  return 0;
}
