#pragma once
#include <string>
#include <vector>

#include "support/EngineHarness.h"

namespace testing_support {

// Boots the whole game headless, as the app does, and records scene loads.
class GameHarness : public EngineHarness {
 public:
  // `sdkReady`: false keeps the publisher SDK from ever finishing its start-up.
  explicit GameHarness(bool sdkReady = true, int seed = 1, std::filesystem::path dataDir = {});

  // Frames until the game scene's start-up has reached Playing; -1 if it never does.
  int StepUntilPlaying(int maxFrames = 2000);
  std::vector<std::string> scenesLoaded;
  std::vector<int> sceneLoadFrames;
};

}  // namespace testing_support
