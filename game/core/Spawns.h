#pragma once
#include <vector>

#include "engine/core/JsonRecord.h"
#include "engine/core/OrderedMap.h"
#include "game/physics/SpawnableType.h"

namespace game {

struct WorldSpawn {
  int objectType = 0;
  float xPos = 0;
  JSON_FIELDS(WorldSpawn, objectType, xPos)
};

// The obstacles placed on the current world's track, kept sorted by x, and how
// many of each type were bought in this world.
struct Spawns {
  std::vector<WorldSpawn> worldSpawns;
  engine::OrderedMap<SpawnableType, int> spawn_counters;

  // Keeps equal positions in the order they were placed.
  void SaveSpawn(const WorldSpawn& spawn);
  void IncrementSpawnCounter(SpawnableType type);
  int GetSpawnCounter(SpawnableType type);
  void ResetSpawnCounters();
  void ClearWorldSpawns();

  JSON_FIELDS(Spawns, worldSpawns, spawn_counters)
};

}  // namespace game
