/*
 * Two records of on/off switches that SaveData embeds and lists among its own JSON fields; the
 * values here are those of a new save.
 */
#pragma once
#include "engine/core/JsonRecord.h"

namespace game {

// The player's switches, saved with the game.
struct Settings {
  bool music_enabled = true;
  bool sounds_enabled = true;
  bool taptic_enabled = true;
  bool quality_setting_checked = false;
  bool quality_enabled = true;
  JSON_FIELDS(Settings, music_enabled, sounds_enabled, taptic_enabled, quality_setting_checked, quality_enabled)
};

struct DebugSave {
  bool enabled_upgrades_test = false;
  JSON_FIELDS(DebugSave, enabled_upgrades_test)
};

}  // namespace game
