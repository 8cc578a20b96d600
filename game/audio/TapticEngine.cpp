/*
 * Passes vibration requests to the haptics plugin through one function, Fire. It checks device
 * support first, then the player's setting, and only then calls the plugin. The support answer is
 * cached in the current context.
 */
#include "game/audio/TapticEngine.h"

#include "engine/core/Context.h"
#include "engine/services/HapticsPlugin.h"
#include "game/core/GameManager.h"

namespace game {
namespace {
// Held in the context instead of in static variables, so the cached answer belongs to that
// context.
struct State {
  bool supportChecked = false;
  bool supported = false;
};
State& state() { return engine::Context::Current().Require<State>(); }
}  // namespace

bool& TapticEngine::supportChecked() { return state().supportChecked; }
bool& TapticEngine::supported() { return state().supported; }

void TapticEngine::TriggerLight() { Fire("light"); }
void TapticEngine::TriggerMedium() { Fire("medium"); }
void TapticEngine::TriggerHeavy() { Fire("heavy"); }
void TapticEngine::TriggerWarning() { Fire("warning"); }
void TapticEngine::TriggerError() { Fire("error"); }
void TapticEngine::TriggerSuccess() { Fire("success"); }
void TapticEngine::TriggerSelectionChange() { Fire("selectionChange"); }

void TapticEngine::Trigger(int level) {
  if (level == 2)
    TriggerHeavy();
  else if (level == 1)
    TriggerMedium();
  else
    TriggerLight();
}

// A device without haptics, or a plugin that fails, simply gives no tick.
void TapticEngine::Fire(std::string_view) {
  // The kind is not read, so every trigger makes the same call. The try block also covers the
  // settings lookup.
  try {
    if (!isHapticSupported() || !IsEnabledInSettings()) return;
    if (engine::HapticsPlugin* plugin = engine::HapticsPlugin::Current()) plugin->Execute(0);
  } catch (...) {
  }
}

bool TapticEngine::isHapticSupported() {
  State& s = state();
  if (!s.supportChecked) {
    // Set before the plugin is asked, so a question that throws is not repeated on later ticks.
    s.supportChecked = true;
    try {
      engine::HapticsPlugin* plugin = engine::HapticsPlugin::Current();
      s.supported = plugin && plugin->IsSupported();
    } catch (...) {
      s.supported = false;
    }
  }
  return s.supported;
}

bool TapticEngine::IsEnabledInSettings() {
  SaveData* save = GameManager::saveData();
  // With no save data, haptics count as switched off.
  return save && save->settings.taptic_enabled;
}

}  // namespace game
