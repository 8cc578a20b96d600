#pragma once

namespace game::content {

// Every template of the game (world, launchers, obstacles, UI cells and effects),
// registered once at boot before any scene or data table asks for one. Running it
// again leaves the same templates at the same addresses.
void RegisterTemplates();

}  // namespace game::content
