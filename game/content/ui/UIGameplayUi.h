#pragma once

namespace engine {
class Transform;
}

namespace game {

class UIGameplay;

// The in-level HUD on the game canvas, with its upgrades sheet, the distance
// bar's piece template and the slingshot hint. Returns the HUD.
UIGameplay* BuildHud(engine::Transform* canvas);
// The distance bar's piece ("UIProgressSection") and the upgrades sheet's row ("UIUpgrade").
void RegisterHudTemplates();

}  // namespace game
