#pragma once
// Shared steps of the world tests: boot the game to a level, rebuild it for
// another world, and read back the generated obstacle chunks.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/SceneRefs.h"
#include "support/GameHarness.h"

namespace world_test {

struct PlacedChunk {
  std::string name;
  engine::Vector3 position;
  bool operator==(const PlacedChunk&) const = default;
};

inline void BootToLevel(testing_support::GameHarness& h) { ASSERT_GE(h.StepUntilPlaying(), 0); }

// Reloads the game scene with the saved world set to `world`.
inline void ReloadWithWorld(testing_support::GameHarness& h, int world) {
  game::GameManager::saveData()->world = world;
  game::GameManager::RestartScene();
  h.Step();
  ASSERT_GE(h.StepUntilPlaying(), 0);
}

inline engine::Transform* Generated() {
  game::LevelController* level = game::SceneRefs::levelController().get();
  if (!level || !level->obstacles) return nullptr;
  engine::Transform* found = nullptr;
  for (engine::Transform* c : level->obstacles->children())
    if (c->gameObject()->name == "Generated") found = c;
  return found;
}

inline std::vector<PlacedChunk> PlacedChunks() {
  std::vector<PlacedChunk> out;
  if (engine::Transform* g = Generated())
    for (engine::Transform* c : g->children()) out.push_back({c->gameObject()->name, c->position()});
  return out;
}

}  // namespace world_test
