#pragma once

namespace game {

class UIGameplay;

// The screen manager with every screen and the in-level HUD; returns the HUD.
UIGameplay* BuildGameplayUi();

}  // namespace game
