/*
 * Construction silences the echo and registers a handler that copies each line's kind and message
 * into `lines`; destruction undoes both, so a test holds one as a local for the span it watches.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

// Records every log line while alive and keeps them off stderr.
class LogCapture {
 public:
  struct Line {
    engine::LogKind kind;
    std::string message;
  };

  LogCapture() {
    engine::Log::SetEcho(false);
    // The handler writes through `this`, so the object must stay in place until its destructor
    // removes it.
    id_ = engine::Log::AddHandler(
        [this](engine::LogKind k, const std::string& m, const std::string&) { lines.push_back({k, m}); });
  }
  ~LogCapture() {
    engine::Log::RemoveHandler(id_);
    engine::Log::SetEcho(true);
  }

  bool Contains(const std::string& text) const {
    for (auto& l : lines)
      if (l.message.find(text) != std::string::npos) return true;
    return false;
  }
  int Count(engine::LogKind kind) const {
    int n = 0;
    for (auto& l : lines) n += l.kind == kind ? 1 : 0;
    return n;
  }

  std::vector<Line> lines;

 private:
  int id_ = 0;
};

}  // namespace testing_support
