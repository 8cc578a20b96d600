#pragma once
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {
class BoxController;
}

namespace game::content {

// The distance meter a launcher carries over its box: a bold white world text on
// a dark rounded plate, turned to the camera, hidden until the launch fades it in.
// Fills the launcher's `distanceMeter` (the plate) and `distanceMeterText`.
void AddDistanceMeter(BoxController& launcher, engine::GameObject& root, const engine::Vector3& at);

}  // namespace game::content
