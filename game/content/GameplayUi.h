#pragma once

namespace game {

class UIGameplay;

// The game scene's UI: the UI cameras, the canvas with the screen manager, the HUD,
// the currency header and every screen, the world texts and the screen fader (once
// per run). Returns the HUD.
UIGameplay* BuildGameplayUi();

// The UI's templates: flying coins and hammers, floating and world texts.
void RegisterUiPrefabs();

}  // namespace game
