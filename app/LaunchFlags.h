#pragma once
#include <string>

namespace app {

// What the command line asks of one run of the game.
struct LaunchFlags {
  bool headless = false;
  int frames = -1;  // -1: the mode's default
  std::string dataDir;
  int seed = -1;  // -1: seeded from the clock
  int width = 540, height = 960;
  std::string screenshot;
  float dpi = 0;  // 0: the display's
  bool mute = false;
  bool gizmos = false;
  std::string language;
  int pauseAtFrame = -1;
  bool autoplay = false;
  bool autoplayAds = false;
  int throws = 1;
};

}  // namespace app
