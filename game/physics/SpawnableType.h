#pragma once

namespace game {

// The obstacles the player can place on the track.
enum class SpawnableType { Invalid = 0, Mine = 1, Conveyor = 2, Rocket = 3, Drone = 4, Trampoline = 5 };

}  // namespace game
