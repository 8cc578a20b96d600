#pragma once

namespace engine {
class Transform;
}

namespace game {

class UISlotMachineReward;

// The slot machine's prize screen: a rarity backdrop, the title ribbon, the
// prize preview (coins, a box on a rope, a gun or a character), Claim and the
// spin-again ad button.
UISlotMachineReward* BuildSlotMachineRewardUi(engine::Transform* canvas);

}  // namespace game
