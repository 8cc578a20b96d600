#pragma once

namespace engine {
class Transform;
}

namespace game {

class Debugger;

// The developer tools over the game's UI: the menu's opening button (shown only
// when debugging is switched on) with a frame-rate readout, the menu panel and
// its entry templates ("DebugButtonEntry", "DebugToggleEntry", "DebugLeftRightEntry").
Debugger* BuildDebugMenu(engine::Transform* canvas);
void RegisterDebugMenuTemplates();

}  // namespace game
