#pragma once

namespace engine {
class Transform;
}

namespace game {

class UISettings;

// The settings screen: sound, music and vibration switches and the privacy button.
UISettings* BuildSettingsScreen(engine::Transform* canvas);

}  // namespace game
