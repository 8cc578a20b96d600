#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/core/JsonRecord.h"

namespace engine {

// The desktop stand-ins' record of what the game asked of the phone's
// services: one JSON object per line in `<state>/events.jsonl`, created 0600
// (lines hold the device id). Appends only; a write failure is ignored, the
// game never depends on this file. A journal that reaches `maxBytes` moves to
// `events.jsonl.1` (replacing the one before) and starts afresh, so a player's
// months of sessions keep at most two files of it.
class EventsJournal {
 public:
  static constexpr size_t kMaxBytes = 1 << 20;
  explicit EventsJournal(std::filesystem::path stateDir, size_t maxBytes = kMaxBytes);

  // {"service": service, "call": call, "args": args}
  void Append(const std::string& service, const std::string& call, json::Json args);
  const std::filesystem::path& path() const { return path_; }

  // A journal kept in `from` by an older version moves to `to`, unless `to`
  // already has one (so it happens once); the older file moves with it.
  static void MoveOldJournal(const std::filesystem::path& from, const std::filesystem::path& to);

  static constexpr const char* kFileName = "events.jsonl";
  static constexpr const char* kOlderFileName = "events.jsonl.1";

 private:
  std::filesystem::path path_;
  std::filesystem::path older_;
  size_t maxBytes_;
};

}  // namespace engine
