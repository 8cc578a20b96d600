#pragma once

namespace engine {
class Transform;
}

namespace game {

class UISkinUnlocked;

// The free-skin reward: a box hanging on a rope over a glow of its rarity, the
// title ribbon, the ad button with "no thanks" beneath, and the "OK" once won.
UISkinUnlocked* BuildSkinUnlockedUi(engine::Transform* canvas);

}  // namespace game
