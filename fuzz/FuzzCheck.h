#pragma once
// What every fuzz target checks besides "no crash, no hang, no sanitizer report":
// a record read from any text writes a text that reads back to the same record.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"

namespace fuzz {

// Bad texts warn; thousands of runs a second of warnings are not the point.
inline void Quiet() { engine::Log::SetEcho(false); }

inline void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

template <class T>
void RequireStableRoundTrip(const T& record) {
  const std::string once = engine::json::ToJsonText(record);
  auto back = engine::json::FromJsonText<T>(once);
  Require(back.has_value(), "a written record reads back");
  Require(engine::json::ToJsonText(*back) == once, "a written record reads back unchanged");
}

}  // namespace fuzz
