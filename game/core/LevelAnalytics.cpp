/*
 * Passes level reports on to Kelvora through static calls that keep no state of their own. The
 * text given with a completion or failure is dropped, while SendEvent hands its context through
 * unchanged.
 */
#include "game/core/LevelAnalytics.h"

#include "game/publishing/Kelvora.h"

namespace game {

void LevelAnalytics::LevelStarted(int world) { Kelvora::LevelStart(world, ""); }

void LevelAnalytics::LevelCompleted(int world, const std::string&) {
  Kelvora::LevelComplete(world, "");
  // Sent on top of the normal completion, and for an exact match alone: with 10 configured, world
  // 10 sends it and worlds 9 and 11 do not.
  if (world == Kelvora::remoteConfig().firebase_level_end) Kelvora::FirebaseLevelEnd(static_cast<long long>(world));
}

void LevelAnalytics::LevelFailed(int world, const std::string&) { Kelvora::LevelFail(world, ""); }

void LevelAnalytics::StageStarted(int level, int stage) { Kelvora::StageStart(level, stage, ""); }

void LevelAnalytics::StageCompleted(int level, int stage, const std::string&) {
  Kelvora::StageComplete(level, stage, "");
}

void LevelAnalytics::SendEvent(const std::string& eventName, const std::string& context) {
  Kelvora::SendEvent(eventName, context);
}

void LevelAnalytics::SendEvent(const std::string& eventName, int level, int stage, const std::string& context) {
  Kelvora::SendEvent(eventName, level, stage, context);
}

void LevelAnalytics::TrackEvent(const std::string&, float, const std::map<std::string, std::string>&) {}
void LevelAnalytics::TrackScreen(const std::string&) {}

}  // namespace game
