/*
 * Boots the game inside the engine harness and steps frames until gameplay has started. The
 * constructor does the boot, so tests only step afterwards; the launcher is looked up through the
 * scene's level controller once play has begun.
 */
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "game/content/GameScenes.h"
#include "game/core/Gameplay.h"
#include "game/core/LevelController.h"
#include "game/core/SceneRefs.h"
#include "game/publishing/Kelvora.h"
#include "support/KelvoraHold.h"

namespace testing_support {

GameHarness::GameHarness(bool sdkReady, int seed, std::filesystem::path dataDir, std::pair<int, int> renderSize)
    : EngineHarness(seed, std::move(dataDir), renderSize) {
  // Subscribed before BootGame so that loads during the boot are recorded too. Both vectors grow
  // together: index i is the same load in each.
  engine::SceneManager::sceneLoaded() += [this](engine::Scene& s, engine::LoadSceneMode) {
    scenesLoaded.push_back(s.name());
    sceneLoadFrames.push_back(engine::Time::frameCount());
  };
  testing_support::HoldKelvoraInitialization(!sdkReady);
  game::BootGame();
}

bool GameHarness::Playing() {
  auto* g = engine::FindObjectOfType<game::Gameplay>();
  return g && g->started;
}

// 0 when play has already started.
int GameHarness::StepUntilPlaying(int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (Playing()) return i;
    Step();
  }
  return -1;
}


game::BoxController* GameHarness::BootToLauncherImpl() {
  EXPECT_GE(StepUntilPlaying(), 0);
  game::LevelController* level = game::SceneRefs::levelController().get();
  return level ? level->BoxController() : nullptr;
}

}  // namespace testing_support
