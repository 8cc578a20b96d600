#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Lays out the current world along +X, creates the player and the launcher, and
// tracks the throw's distance and finish multiplier. The scene has one; a
// second copy removes itself.
class LevelController : public engine::Behaviour {
 public:
  void Awake() override;

  void CreateWorld();
  void CreatePlayer(bool skipLauncher);
  void CreateCrane();

  float initialStartOffset = 50;
  float currentFinishMultiplier = 1;
};

}  // namespace game
