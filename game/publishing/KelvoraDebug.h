#pragma once
#include <string>

#include "engine/core/Log.h"

namespace game {

// Forwards uncaught exceptions written to the engine's log as an analytics
// event, at most one every 5 s of real time. Attached while the SDK's object is enabled.
class KelvoraDebug {
 public:
  static void Attach();
  static void Detach();
  static void HandleLog(engine::LogKind kind, const std::string& message, const std::string& stackTrace);

  // Real time since start of the last forwarded report; 0 at start.
  static float& lastReportTime();
  static constexpr float kMinInterval = 5;

  struct State;
  static State& state();
};

}  // namespace game
