#pragma once

namespace engine {
class Transform;
}

namespace game {

class UIWeaponShop;

// The gun shop: a sheet that slides up with the guns for sale and an ad offer for coins.
UIWeaponShop* BuildWeaponShop(engine::Transform* canvas);

}  // namespace game
