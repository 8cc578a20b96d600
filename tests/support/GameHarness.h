#pragma once
#include <string>
#include <vector>

#include "support/EngineHarness.h"

namespace game {
class BoxController;
}

namespace testing_support {

// Boots the whole game headless, as the app does, and records scene loads.
class GameHarness : public EngineHarness {
 public:
  // `sdkReady`: false keeps the publisher SDK from ever finishing its start-up.
  // `renderSize`: see EngineHarness.
  explicit GameHarness(bool sdkReady = true, int seed = 1, std::filesystem::path dataDir = {},
                       std::pair<int, int> renderSize = {0, 0});

  // Whether the game scene's start-up has reached Playing.
  static bool Playing();
  // Frames until Playing; -1 if it never gets there.
  int StepUntilPlaying(int maxFrames = 2000);
  // Boots to Playing and hands back the scene's launcher as an `L` (null when the
  // game never gets there or runs another launcher).
  template <class L = game::BoxController>
  L* BootToLauncher() {
    return dynamic_cast<L*>(BootToLauncherImpl());
  }
  std::vector<std::string> scenesLoaded;
  std::vector<int> sceneLoadFrames;

 private:
  game::BoxController* BootToLauncherImpl();
};

}  // namespace testing_support
