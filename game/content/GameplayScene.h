#pragma once

namespace game {

// The game scene: resources, the surviving managers, the level and its controls,
// the cameras, the screens and the root that runs the start-up.
void BuildGameplayScene();

}  // namespace game
