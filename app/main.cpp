// boxfling: flags, window or headless, runs the loop.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/runtime/Runtime.h"
#include "game/content/GameScenes.h"

namespace {

struct Flags {
  bool headless = false;
  int frames = -1;
  std::string dataDir;
  int seed = -1;
};

void PrintHelp() {
  std::printf(
      "usage: boxfling [options]\n"
      "  --headless        run without a window, 1/60 s per frame\n"
      "  --frames N        stop after N frames (headless default: 300)\n"
      "  --data-dir DIR    keep saved data in DIR (default: $XDG_DATA_HOME/boxfling)\n"
      "  --seed N          seed the engine's random generator\n"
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
  options.headless = true;  // the windowed renderer plugs in here
  engine::Runtime runtime(std::move(options));

  engine::SceneManager::sceneLoaded() += [](engine::Scene& s, engine::LoadSceneMode) {
    std::printf("scene %s\n", s.name().c_str());
    std::fflush(stdout);
  };

  game::RegisterGameScenes();
  engine::SceneManager::LoadScene(game::kFirstScene);

  int frames = flags.frames >= 0 ? flags.frames : 300;
  if (!flags.headless) std::printf("no window renderer yet: running headless\n");
  for (int i = 0; i < frames && !engine::Application::quitRequested(); ++i) runtime.Step(1.0 / 60.0);
  std::printf("ran %d frames, %.2f s of game time\n", engine::Time::frameCount(), engine::Time::timeAsDouble());
  return 0;
}
