#include "game/publishing/KelvoraDebug.h"

#include <exception>
#include <memory>

#include "engine/core/Context.h"
#include "engine/core/Time.h"
#include "game/publishing/Kelvora.h"

namespace game {

struct KelvoraDebug::State {
  float lastReportTime = 0;
  int handler = 0;  // 0: not attached
};

KelvoraDebug::State& KelvoraDebug::state() { return engine::Context::Current().Require<State>(); }
float& KelvoraDebug::lastReportTime() { return state().lastReportTime; }

void KelvoraDebug::Attach() {
  State& s = state();
  if (s.handler) return;
  // The log is shared by every engine in the process: a handler reports only
  // for the engine whose state still names it.
  auto id = std::make_shared<int>(0);
  *id = engine::Log::AddHandler([id](engine::LogKind kind, const std::string& message, const std::string& stack) {
    if (engine::Context::TryCurrent() && state().handler == *id) HandleLog(kind, message, stack);
  });
  s.handler = *id;
}

void KelvoraDebug::Detach() {
  if (!engine::Context::TryCurrent()) return;
  State& s = state();
  if (!s.handler) return;
  engine::Log::RemoveHandler(s.handler);
  s.handler = 0;
}

void KelvoraDebug::HandleLog(engine::LogKind kind, const std::string& message, const std::string& stackTrace) {
  if (kind != engine::LogKind::Exception) return;
  float now = engine::Time::realtimeSinceStartup();
  float& last = lastReportTime();
  if (!(now - last > kMinInterval)) return;
  last = now;
  try {
    KelvoraExceptionRecord record;
    record.scene = engine::Context::Current().activeScene().name();
    record.exception = message;
    record.stackTrace = stackTrace;
    Kelvora::SendEvent(Kelvora::kExceptionEvent, engine::json::ToJsonText(record));
  } catch (const std::exception& e) {
    // Written as info: an exception line would come straight back here.
    engine::Log::Info(e.what());
  } catch (...) {
    engine::Log::Info("unknown failure while reporting an exception");
  }
}

}  // namespace game
