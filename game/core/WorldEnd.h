#pragma once

namespace game {

struct RemoteGameConfig;
struct SaveData;

// What completing a world changes once its reward screens are done, and the
// start of the next one. The box's controller runs the throw and the screens;
// these are the game's rules.
class WorldEnd {
 public:
  // The placement of the interstitial between worlds.
  static constexpr const char* kNextLevelPlacement = "ad_interstitial_next_level";

  // The saved state moves on: trial weapon rounds (the trial gun is handed
  // back when they run out), the launcher alternation (switched in memory
  // only), the special level countdown and the next special box, the throw count.
  static void ApplyRules(SaveData& save, RemoteGameConfig& config);
  // Restarts the scene for the next world and offers the rating prompt once, or
  // else an interstitial.
  static void StartNextWorld(SaveData& save, const RemoteGameConfig& config);
};

}  // namespace game
