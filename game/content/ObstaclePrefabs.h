#pragma once
// The obstacles the player places on the track with hammers, registered under
// the names the game resources table uses.

namespace game::content {

// Spawnable_Mine, Spawnable_Conveyor, Spawnable_Rocket, Spawnable_Drone,
// Spawnable_Trampoline, and the explosion they share.
void RegisterObstaclePrefabs();

inline constexpr const char* kMinePrefab = "Spawnable_Mine";
inline constexpr const char* kConveyorPrefab = "Spawnable_Conveyor";
inline constexpr const char* kRocketPrefab = "Spawnable_Rocket";
inline constexpr const char* kDronePrefab = "Spawnable_Drone";
inline constexpr const char* kTrampolinePrefab = "Spawnable_Trampoline";
inline constexpr const char* kObstacleExplosion = "ObstacleExplosion";
// Placed obstacles live on this layer (the shop puts its new ones there too).
inline constexpr int kPlacedObstacleLayer = 13;

}  // namespace game::content
