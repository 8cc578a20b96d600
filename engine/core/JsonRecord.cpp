#include "engine/core/JsonRecord.h"

namespace engine::json {
namespace {

// Counts brackets outside strings. Exact for valid text; for invalid text the
// parser refuses it anyway.
bool NestsWithinLimit(const std::string& text) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

}  // namespace

Json Parse(const std::string& text) {
  if (!NestsWithinLimit(text)) return Json(Json::value_t::discarded);
  return Json::parse(text, nullptr, false);
}

std::string Dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace engine::json
