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

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The code unit of a "\uXXXX" escape starting at `at` (the backslash); -1 when there is none.
int EscapedUnit(const std::string& text, size_t at) {
  if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return -1;
  int unit = 0;
  for (size_t i = at + 2; i < at + 6; ++i) {
    const int h = HexValue(text[i]);
    if (h < 0) return -1;
    unit = unit * 16 + h;
  }
  return unit;
}

bool IsHighSurrogate(int unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(int unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// A text that escapes half of a surrogate pair is refused whole by the parser:
// one damaged character would cost a whole save. Each such escape becomes
// U+FFFD, as invalid UTF-8 does when written. Empty when nothing needed mending.
std::string MendLoneSurrogates(const std::string& text) {
  std::string mended;
  size_t copied = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (!inString) {
      inString = c == '"';
      continue;
    }
    if (c == '"') {
      inString = false;
      continue;
    }
    if (c != '\\') continue;
    const int unit = EscapedUnit(text, i);
    if (unit < 0) {
      ++i;  // an escape of one character, perhaps of a backslash
      continue;
    }
    if (IsHighSurrogate(unit) && IsLowSurrogate(EscapedUnit(text, i + 6))) {
      i += 11;
      continue;
    }
    if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      mended.append(text, copied, i - copied);
      mended += "\\uFFFD";
      copied = i + 6;
    }
    i += 5;
  }
  if (copied == 0) return {};
  mended.append(text, copied, std::string::npos);
  return mended;
}

}  // namespace

Json Parse(const std::string& text) {
  if (!NestsWithinLimit(text)) return Json(Json::value_t::discarded);
  Json parsed = Json::parse(text, nullptr, false);
  if (!parsed.is_discarded()) return parsed;
  const std::string mended = MendLoneSurrogates(text);
  return mended.empty() ? parsed : Json::parse(mended, nullptr, false);
}

std::string Dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace engine::json
