#pragma once

namespace engine {
class Transform;
}

namespace game {

class UIHighscore;

// The level reward: the level, "COMPLETED!", the distance, the multiplier badge,
// the coin reward and the claim buttons (plain, or multiplied for an ad).
UIHighscore* BuildHighscoreUi(engine::Transform* canvas);

}  // namespace game
