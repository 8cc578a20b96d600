/*
 * Applies the rules for a finished world to the save and the in-memory config, then restarts the
 * scene. ApplyRules settles the trial gun, launcher and special level in turn.
 */
#include "game/core/WorldEnd.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/GameUtils.h"
#include "game/core/RemoteGameConfig.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/publishing/Kelvora.h"

namespace game {
void WorldEnd::ApplyRules(SaveData& save, RemoteGameConfig& config) {
  // Runs before the zero test below, so the gun goes back in the same call that uses up the last
  // round.
  save.cooldowns.DecreaseTrialWeaponRounds();
  save.multiple_spawnables_reward_count_available = 0;
  if (config.launcher_change_mode) {
    if (config.launcher_setting != 0) ++save.launcher_slingshot_rounds_passed;
    else ++save.launcher_crane_rounds_passed;
    // Either counter reaching its limit switches the launcher, and both restart from 0.
    if (save.launcher_crane_rounds_passed >= config.launcher_crane_rounds ||
        save.launcher_slingshot_rounds_passed >= config.launcher_slingshot_rounds) {
      config.launcher_setting = config.launcher_setting == 0 ? 1 : 0;  // in memory only
      save.launcher_crane_rounds_passed = 0;
      save.launcher_slingshot_rounds_passed = 0;
    }
  }
  if (save.cooldowns.trial_weapon_rounds == 0) {
    if (save.loadout.empty()) save.loadout.push_back(save.selectGunAfterTrial);
    else save.loadout.front() = save.selectGunAfterTrial;
    save.selectGunAfterTrial = 0;
    save.currentGun = save.loadout.front();
    // Replaces the 0 that triggers this block.
    save.cooldowns.trial_weapon_rounds = -1;
    save.trialWeaponId = 0;
  }
  if (save.nextLevelSpecial) {
    save.nextLevelSpecial = false;
    save.cooldowns.ResetSpecialLevelCooldown();
  } else {
    save.cooldowns.TickSpecialLevelCooldown();
    GameResources* resources = SceneRefs::gameResources().get();
    const int boxes = resources ? static_cast<int>(resources->Boxes.size()) : 0;
    if (save.cooldowns.special_level_cooldown <= 0 && boxes > 0) {
      // With 6 boxes, type 5 wraps to 0 and is raised to 2; type 2 moves on to 3.
      save.nextBoxType = std::max(2, GameUtils::PositiveModulo(save.nextBoxType + 1, boxes));
      save.nextLevelSpecial = true;
    }
  }
  save.launch_count = 0;
}

void WorldEnd::StartNextWorld(SaveData& save, const RemoteGameConfig& config) {
  GameManager::lastThrowDistance() = 0;
  GameManager::RestartScene();
  // The flag is set before the popup, so later worlds take the interstitial branch.
  if (save.world - 1 >= config.rate_us_level && !save.didShowRateUs) {
    save.didShowRateUs = true;
    Kelvora::showRatePopup();
  } else {
    GameManager::ShowInterstitial(kNextLevelPlacement, save.level - 1);
  }
}

}  // namespace game
