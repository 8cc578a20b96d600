#pragma once

namespace engine {
class Transform;
}

namespace game {

class UIWeaponSelection;

// The weapons screen: the preview of the chosen gun above, the loadout slots and
// the owned guns below, over a dark tint.
UIWeaponSelection* BuildWeaponSelection(engine::Transform* canvas);

}  // namespace game
