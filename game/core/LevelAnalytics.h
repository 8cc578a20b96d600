#pragma once
#include <map>
#include <string>

namespace game {

// Reports the start, completion and failure of a world to the publisher SDK.
// The number reported is the saved world, not the level counter.
class LevelAnalytics {
 public:
  static void LevelStarted(int world);
  static void LevelCompleted(int world, const std::string& text);
  static void LevelFailed(int world, const std::string& text);
  static void StageStarted(int level, int stage);
  static void StageCompleted(int level, int stage, const std::string& text);
  static void SendEvent(const std::string& eventName, const std::string& context);
  static void SendEvent(const std::string& eventName, int level, int stage, const std::string& context);
  static void TrackEvent(const std::string& eventName, float value, const std::map<std::string, std::string>& values);
  static void TrackScreen(const std::string& text);
};

}  // namespace game
