/*
 * Groups plain tuning values, each with a public field and a getter that hands it back unchanged.
 */
#pragma once
#include "engine/render/Gradient.h"
#include "game/core/PrefabRef.h"

namespace game {

// Settings of the row of finish multiplier tiles.
struct LevelFinisherData {
  float multiplierIncrements = 0.1f;
  float startMultiplier = 1;
  float incrementGapDistance = 10;
  // MultiplierVisual reads this field directly when a tile is activated or stopped on, so a check
  // placed in the getter would not reach it.
  float blinkTime = 0.1f;
  float blinkWaitTime = 0.1f;
  int spawnCount = 25;
  PrefabRef visualPrefab;
  PrefabRef lastVisualPrefab;
  PrefabRef endBlockerPrefab;
  engine::Gradient colorGradient;

  float MultiplierIncrements() const { return multiplierIncrements; }
  float StartMultiplier() const { return startMultiplier; }
  float IncrementGapDistance() const { return incrementGapDistance; }
  float BlinkTime() const { return blinkTime; }
  float BlinkWaitTime() const { return blinkWaitTime; }
  int SpawnCount() const { return spawnCount; }
  // Prefabs and the gradient come back by reference, valid only while this struct lives.
  const PrefabRef& VisualPrefab() const { return visualPrefab; }
  const PrefabRef& LastVisualPrefab() const { return lastVisualPrefab; }
  const PrefabRef& EndBlockerPrefab() const { return endBlockerPrefab; }
  const engine::Gradient& ColorGradient() const { return colorGradient; }
};

}  // namespace game
