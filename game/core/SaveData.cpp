/*
 * Changes the saved progress in place: balances, counters, the move to a new world, the distance
 * record and the loadout. Counters and balances stop at the int limit instead of wrapping. Nothing
 * here writes the save to storage; hammer changes are announced through GameEvents.
 */
#include "game/core/SaveData.h"

#include <climits>
#include <cmath>

#include "engine/core/Mathf.h"
#include "game/core/GameEvents.h"
#include "game/core/GameManager.h"

namespace game {
namespace {
// Adds in 64 bits so the sum cannot overflow before it is clamped: 10 plus -25 gives 0, and
// INT_MAX plus 1 stays INT_MAX.
int SaturatingAddFloorZero(int balance, int amount) {
  long long sum = static_cast<long long>(balance) + amount;
  if (sum < 0) return 0;
  if (sum > INT_MAX) return INT_MAX;
  return static_cast<int>(sum);
}
}  // namespace

void SaveData::AddCoins(int amount) { coins = SaturatingAddFloorZero(coins, amount); }
bool SaveData::HasEnoughCoins(int cost) const { return static_cast<long long>(coins) - cost >= 0; }

void SaveData::AddHammers(int amount) {
  hammers = SaturatingAddFloorZero(hammers, amount);
  // Raised after the balance is stored, so listeners read the new amount.
  GameEvents::hammersChanged().Invoke();
}
bool SaveData::HasEnoughHammers(int cost) const { return static_cast<long long>(hammers) - cost >= 0; }

void SaveData::IncrementLevel() { level = engine::Mathf::SaturatingAdd(level, 1); }
void SaveData::CountLaunch() { launch_count = engine::Mathf::SaturatingAdd(launch_count, 1); }

void SaveData::AdvanceWorld() {
  world = engine::Mathf::SaturatingAdd(world, 1);
  level = engine::Mathf::SaturatingAdd(level, 1);
  spawns.ClearWorldSpawns();
  worldDistanceHighscore = 0;
}

void SaveData::SetWorldDistanceHighscore(float distance) {
  // Must run before the overwrite below. The distance is not compared with the old record, so a
  // shorter one replaces it too.
  previousHighscore = worldDistanceHighscore;
  worldDistanceHighscore = engine::Mathf::RoundToInt(distance);
  GameManager::lastThrowDistance() = distance;
}

void SaveData::AddPickedUpCoin(int index) { PickedUpCoins.push_back(index); }
void SaveData::ClearPickedUpCoins() { PickedUpCoins.clear(); }

void SaveData::SetLoadout(const std::vector<int>& guns) {
  // The argument must not be the loadout itself, which is emptied before the copy.
  loadout.clear();
  loadout.insert(loadout.end(), guns.begin(), guns.end());
}

void SaveData::ResetLoadout() { SetLoadout(GameManager::defaultLoadout()); }

bool SaveData::IsVersionChanged() const { return GameManager::ApplicationVersion() != version; }

}  // namespace game
