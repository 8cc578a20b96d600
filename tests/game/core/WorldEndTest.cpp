#include <gtest/gtest.h>

#include <vector>

#include "game/core/RemoteGameConfig.h"
#include "game/core/SaveData.h"
#include "game/core/WorldEnd.h"
#include "support/EngineHarness.h"

using namespace game;

namespace {

// The last trial round hands the player's own gun back, in the loadout and in hand.
TEST(WorldEndRules, TheLastTrialRoundHandsTheChosenGunBack) {
  testing_support::EngineHarness h;
  SaveData save;
  RemoteGameConfig config;
  save.loadout = {7};
  save.currentGun = 7;
  save.trialWeaponId = 7;
  save.selectGunAfterTrial = 3;
  save.cooldowns.trial_weapon_rounds = 2;
  save.launch_count = 4;
  WorldEnd::ApplyRules(save, config);
  EXPECT_EQ(save.loadout, std::vector<int>{7}) << "one round of the trial is left";
  EXPECT_EQ(save.launch_count, 0);
  WorldEnd::ApplyRules(save, config);
  EXPECT_EQ(save.loadout, std::vector<int>{3});
  EXPECT_EQ(save.currentGun, 3);
  EXPECT_EQ(save.trialWeaponId, 0);
  EXPECT_EQ(save.cooldowns.trial_weapon_rounds, -1);
}

// With the alternation on, the launcher switches (in memory) once its rounds are played.
TEST(WorldEndRules, TheLauncherAlternatesAfterItsRounds) {
  testing_support::EngineHarness h;
  SaveData save;
  RemoteGameConfig config;
  config.launcher_change_mode = true;
  config.launcher_crane_rounds = 2;
  config.launcher_slingshot_rounds = 1;
  WorldEnd::ApplyRules(save, config);
  EXPECT_EQ(config.launcher_setting, 0);
  EXPECT_EQ(save.launcher_crane_rounds_passed, 1);
  WorldEnd::ApplyRules(save, config);
  EXPECT_EQ(config.launcher_setting, 1);
  EXPECT_EQ(save.launcher_crane_rounds_passed, 0);
  WorldEnd::ApplyRules(save, config);
  EXPECT_EQ(config.launcher_setting, 0);
  EXPECT_EQ(save.launcher_slingshot_rounds_passed, 0);
}

}  // namespace
