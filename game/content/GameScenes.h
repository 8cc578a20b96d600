#pragma once

namespace game {

// Registers the game's scenes with the engine.
void RegisterGameScenes();

// The application-start work that the engine does before the first scene:
// scenes and templates registered, the publisher SDK started, the first scene asked for.
void BootGame();

// The first scene the app opens.
inline constexpr const char* kFirstScene = "Loading";

}  // namespace game
