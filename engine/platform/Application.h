#pragma once
#include <string>

#include "engine/platform/SystemLanguage.h"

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

  // The application's version text, reported with every analytics event and
  // part of the remote configuration's cache name.
  static std::string version();
  static void SetVersion(std::string version);
  // The platform's name: "Linux".
  static std::string platform();
  // The system language (or the `--language` override), as SystemInfo reads it.
  static SystemLanguage systemLanguage();
  // The system clipboard while a window is open; headless runs keep the text
  // in memory so the same calls work (and can be checked) everywhere.
  static void SetClipboardText(const std::string& text);
  static std::string clipboardText();

  struct State {
    std::string dataPath;
    bool quitRequested = false;
    bool paused = false;
    bool focused = true;
    std::string version = "1.0";
    std::string clipboard;
  };
  static State& state();
};

}  // namespace engine
