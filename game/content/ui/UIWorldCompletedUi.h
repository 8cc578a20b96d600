#pragma once

namespace engine {
class Transform;
}

namespace game {

class UIWorldCompleted;

// The world-completed screen: the level done, the next world's badge, the
// obstacle it unlocks, the hammers-to-coins row and the Next button.
UIWorldCompleted* BuildWorldCompletedUi(engine::Transform* canvas);

}  // namespace game
