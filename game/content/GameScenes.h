#pragma once

namespace game {

// Registers the game's scenes and templates with the engine.
void RegisterGameScenes();

// The first scene the app opens.
inline constexpr const char* kFirstScene = "Loading";

}  // namespace game
