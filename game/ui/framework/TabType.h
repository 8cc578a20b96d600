#pragma once

namespace game {

// The tabs of the customisation screen.
enum class TabType { BOXES = 0, CHARACTERS = 1, SLINGSHOTS = 2 };

}  // namespace game
