#pragma once

namespace game {

// The loading screen: the game's name and the progress bar over the loading flow.
void BuildLoadingScene();

}  // namespace game
