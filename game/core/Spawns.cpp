/*
 * Keeps placed obstacles sorted by x beside per-type counters; saving a spawn leaves the counters
 * alone, while clearing the world resets both.
 */
#include "game/core/Spawns.h"

#include <algorithm>

namespace game {

void Spawns::SaveSpawn(const WorldSpawn& spawn) {
  worldSpawns.push_back(spawn);
  std::stable_sort(worldSpawns.begin(), worldSpawns.end(),
                   [](const WorldSpawn& a, const WorldSpawn& b) { return a.xPos < b.xPos; });
}

void Spawns::IncrementSpawnCounter(SpawnableType type) { spawn_counters[type] += 1; }

int Spawns::GetSpawnCounter(SpawnableType type) { return spawn_counters[type]; }

void Spawns::ResetSpawnCounters() {
  // Types already counted stay in the map with 0.
  for (auto& [type, count] : spawn_counters) count = 0;
}

void Spawns::ClearWorldSpawns() {
  ResetSpawnCounters();
  worldSpawns.clear();
}

}  // namespace game
