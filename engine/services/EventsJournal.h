#pragma once
#include <filesystem>
#include <string>

#include "engine/core/JsonRecord.h"

namespace engine {

// The desktop stand-ins' record of what the game asked of the phone's
// services: one JSON object per line in `<data>/events.jsonl`, created 0600
// (lines hold the device id). Appends only; a write failure is ignored, the
// game never depends on this file.
class EventsJournal {
 public:
  explicit EventsJournal(std::filesystem::path dataDir);

  // {"service": service, "call": call, "args": args}
  void Append(const std::string& service, const std::string& call, json::Json args);
  const std::filesystem::path& path() const { return path_; }

  static constexpr const char* kFileName = "events.jsonl";

 private:
  std::filesystem::path path_;
};

}  // namespace engine
