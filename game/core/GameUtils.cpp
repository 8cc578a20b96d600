#include "game/core/GameUtils.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {
bool ParsePart(std::string_view part, int& out) {
  if (part.empty()) return false;
  const char* b = part.data();
  const char* e = part.data() + part.size();
  if (*b == '+') ++b;
  auto r = std::from_chars(b, e, out);
  return r.ec == std::errc() && r.ptr == e;
}
}  // namespace

float GameUtils::Remap(float value, float fromMin, float fromMax, float toMin, float toMax) {
  return toMin + ((value - fromMin) / (fromMax - fromMin)) * (toMax - toMin);
}

float GameUtils::LerpUnclamped(float t, float a, float b) { return a + (b - a) * t; }

float GameUtils::Ratio01(int a, int b) {
  if (b == 0) return 0.0f;
  return engine::Mathf::Clamp01(static_cast<float>(a) / static_cast<float>(b));
}

int GameUtils::PositiveModulo(int x, int m) {
  if (x >= 0) return x % m;
  return ((x % m) + m) % m;
}

engine::Color GameUtils::WithRGB(const engine::Color& c, float r, float g, float b) { return {r, g, b, c.a}; }

bool GameUtils::TryParseIntArray(std::string_view text, char separator, std::vector<int>& out) {
  out.clear();
  size_t start = 0;
  while (true) {
    size_t end = text.find(separator, start);
    std::string_view part = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    int v = 0;
    if (!ParsePart(part, v)) {
      out.clear();
      return false;
    }
    out.push_back(v);
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

std::vector<int> GameUtils::ParseIntArray(std::string_view text, char separator) {
  std::vector<int> out;
  if (!TryParseIntArray(text, separator, out)) {
    throw std::invalid_argument("Input string was not in a correct format.");
  }
  return out;
}

bool GameUtils::Approximately(float a, float b) { return engine::Mathf::Approximately(a, b); }

float GameUtils::DampLerp(float a, float b, float base, float exponent) {
  return engine::Mathf::Lerp(a, b, 1.0f - std::pow(base, exponent));
}

engine::Vector2 GameUtils::DampVector2(const engine::Vector2& from, const engine::Vector2& to, float speed, float dt) {
  return from + (to - from) * engine::Mathf::Clamp01(1.0f - std::exp(-speed * dt));
}

float GameUtils::RandomInRange(const engine::Vector2& range) { return engine::Random::Range(range.x, range.y); }

std::string GameUtils::FormatShortNumber(int n, std::string_view floatFormat) {
  if (n > 999999) return engine::ToString(n / 1000000.0, floatFormat, true) + "M";
  if (n >= 1000) return engine::ToString(n / 1000.0, floatFormat, true) + "K";
  return std::to_string(n);
}

std::string GameUtils::OrdinalSuffix(int n, bool includeNumber) {
  const char* suffix = "th";
  int h = n % 100;
  if (h != 11 && h != 12 && h != 13) {
    switch (n % 10) {
      case 1: suffix = "st"; break;
      case 2: suffix = "nd"; break;
      case 3: suffix = "rd"; break;
      default: break;
    }
  }
  return includeNumber ? std::to_string(n) + suffix : std::string(suffix);
}

std::string GameUtils::FormatVector(const engine::Vector3& v, bool log) {
  std::string s = engine::Format("x: {0} y: {1} z: {2}", v.x, v.y, v.z);
  if (log) engine::Log::Info(s);
  return s;
}

engine::Vector3 GameUtils::RandomVectorInExtents(const engine::Vector3& e) {
  return {engine::Random::Range(-e.x, e.x), engine::Random::Range(-e.y, e.y), engine::Random::Range(-e.z, e.z)};
}

std::vector<engine::Vector3> GameUtils::ToVector3Array(const std::vector<engine::Vector2>& points) {
  std::vector<engine::Vector3> out;
  out.reserve(points.size());
  for (auto& p : points) out.emplace_back(p.x, p.y, 0.0f);
  return out;
}

void GameUtils::SetPivotKeepPosition(engine::RectTransform* rect, const engine::Vector2& pivot) {
  if (!rect) return;
  const engine::Vector2 shift = (rect->pivot() - pivot) * rect->rect().size();
  rect->SetPivot(pivot);
  rect->SetLocalPosition(rect->localPosition() - engine::Vector3(shift, 0));
}

}  // namespace game
