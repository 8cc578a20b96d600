#pragma once
#include <gtest/gtest.h>

#include "game/core/LevelController.h"
#include "game/core/SceneRefs.h"
#include "game/physics/CraneLauncher.h"
#include "support/GameHarness.h"

namespace crane_test {

// Boots the game to the throw and hands back the crane that holds the box.
inline game::CraneLauncher* BootCrane(testing_support::GameHarness& h) {
  EXPECT_GE(h.StepUntilPlaying(), 0);
  game::LevelController* level = game::SceneRefs::levelController().get();
  return level ? dynamic_cast<game::CraneLauncher*>(level->BoxController()) : nullptr;
}

}  // namespace crane_test
