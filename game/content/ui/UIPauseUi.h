#pragma once

namespace engine {
class Transform;
}

namespace game {

class UIPause;

// The pause screen: a card with resume, settings and leave-level buttons.
UIPause* BuildPauseScreen(engine::Transform* canvas);

}  // namespace game
