#pragma once
#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "game/core/Cooldowns.h"
#include "game/core/Settings.h"
#include "game/core/Spawns.h"
#include "game/core/Unlocks.h"
#include "game/core/UpgradesSave.h"

namespace game {

// The whole persistent state of a player. One exists in memory during a run,
// owned by GameManager; everything reads and changes that one directly.
struct SaveData {
  std::string version;
  int level = 1;
  int world = 1;
  int coins = 0;
  int hammers = 10;
  int launch_count = 0;
  int currentGun = 2;
  int currentCrane = 0;
  int currentElastic = 0;
  int selectGunAfterTrial = 0;
  int currentPlayer = 0;
  int bonusSequencesCompleted = 0;
  int nextBoxType = 1;
  int worldDistanceHighscore = 0;
  int previousHighscore = 0;
  bool nextBoxSpecial = false;
  bool didShowRateUs = false;
  bool didRewardBoxSkin = false;
  bool didRewardM4 = false;
  bool nextLevelSpecial = false;
  int trialWeaponId = 0;
  int multiple_spawnables_reward_count_available = 0;
  int launcher_crane_rounds_passed = 0;
  int launcher_slingshot_rounds_passed = 0;
  std::vector<int> loadout{2};
  std::vector<int> PickedUpCoins;
  Unlocks unlocks;
  Settings settings;
  Cooldowns cooldowns;
  UpgradesSave upgrades;
  Spawns spawns;
  DebugSave debug;

  // Balances saturate: they never go below 0 nor past the int range.
  void AddCoins(int amount);
  bool HasEnoughCoins(int cost) const;
  void AddHammers(int amount);
  bool HasEnoughHammers(int cost) const;
  void IncrementLevel();
  // One more throw launched (saturating, like the level).
  void CountLaunch();
  void AdvanceWorld();
  void SetWorldDistanceHighscore(float distance);
  void AddPickedUpCoin(int index);
  void ClearPickedUpCoins();
  void SetLoadout(const std::vector<int>& guns);
  void ResetLoadout();
  bool IsVersionChanged() const;

  JSON_FIELDS(SaveData, version, level, world, coins, hammers, launch_count, currentGun, currentCrane, currentElastic,
              selectGunAfterTrial, currentPlayer, bonusSequencesCompleted, nextBoxType, worldDistanceHighscore,
              previousHighscore, nextBoxSpecial, didShowRateUs, didRewardBoxSkin, didRewardM4, nextLevelSpecial,
              trialWeaponId, multiple_spawnables_reward_count_available, launcher_crane_rounds_passed,
              launcher_slingshot_rounds_passed, loadout, PickedUpCoins, unlocks, settings, cooldowns, upgrades, spawns,
              debug)
};

}  // namespace game
