#pragma once
#include <vector>

#include "engine/core/JsonRecord.h"

namespace game {

struct World {
  float length = 0;
  int boxCount = 0;
  int boxHp = 0;
  int boxType = 0;
  JSON_FIELDS(World, length, boxCount, boxHp, boxType)
};

struct Worlds {
  std::vector<World> worlds;
  JSON_FIELDS(Worlds, worlds)
};

// The worlds table: length, box count, box hit points and box template per world.
// Rebuilt from the remote table at every game-scene start.
struct WorldData {
  Worlds data;

  // An empty or malformed remote table falls back to the built-in one, so there
  // is always at least one world.
  void LoadWorlds();
  // The entry of a 1-based world number; numbers past the end reuse the last entry.
  const World& GetWorld(int world) const;
};

}  // namespace game
