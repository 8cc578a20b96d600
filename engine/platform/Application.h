#pragma once
#include <string>

namespace engine {

// What the game asks of the running application.
class Application {
 public:
  static std::string persistentDataPath();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static void Quit();
  static bool quitRequested();
  static bool isPaused();
  static bool isFocused();

  struct State {
    std::string dataPath;
    bool quitRequested = false;
    bool paused = false;
    bool focused = true;
  };
  static State& state();
};

}  // namespace engine
