/*
 * Lists the upgrade kinds that key the value table and saved levels.
 */
#pragma once

namespace game {

enum class UpgradeType { Invalid = 0, Drag = 1, MinePower = 2, ConveyorLength = 3, RocketFuel = 4, RocketSpeed = 5, DronePower = 6, DroneHeight = 7 };

}  // namespace game
