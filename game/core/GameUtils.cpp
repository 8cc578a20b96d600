/*
 * Provides independent helpers for number mapping, smoothing, parsing, formatting, colours and
 * visibility tests. They keep no state of their own, so they can be called in any order. A few
 * build on one another: the throwing integer parser wraps the non-throwing one, curve integration
 * hands the curve to the generic trapezoid sum in the header, and colour names and hex texts end
 * in the same RGBA unpacking.
 */
#include "game/core/GameUtils.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include <glm/gtc/matrix_access.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Application.h"
#include "engine/render/AnimationCurve.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {
// The whole part must be a number: "12a" and "1 " fail because the parse stops before the end, and
// a value too large for int fails through the error code.
bool ParsePart(std::string_view part, int& out) {
  if (part.empty()) return false;
  const char* b = part.data();
  const char* e = part.data() + part.size();
  // std::from_chars accepts a minus sign but no plus, so a leading plus is stepped over. A lone
  // "+" then leaves nothing to parse and fails.
  if (*b == '+') ++b;
  auto r = std::from_chars(b, e, out);
  return r.ec == std::errc() && r.ptr == e;
}
}  // namespace

// The source bounds must differ, since their difference is the divisor. With a falling map, 3 from
// 10..0 to 0..1 gives (3 - 10) / (0 - 10) = 0.7.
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
  // In C++ the remainder takes the sign of x, so m is added: for x = -1 and m = 5, -1 + 5 = 4. The
  // second % brings exact multiples back, as x = -5 would otherwise give 5.
  return ((x % m) + m) % m;
}

engine::Color GameUtils::WithRGB(const engine::Color& c, float r, float g, float b) { return {r, g, b, c.a}; }

bool GameUtils::TryParseIntArray(std::string_view text, char separator, std::vector<int>& out) {
  out.clear();
  size_t start = 0;
  while (true) {
    size_t end = text.find(separator, start);
    // The text after the last separator is a part too, even when empty. So "1,2," fails on its
    // third part, and an empty text fails as one empty part.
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
  // The share of the way covered is 1 - base^exponent: base 0.5 covers half at exponent 1 and
  // three quarters at exponent 2. With a base between 0 and 1 and an exponent proportional to
  // time, progress does not depend on how the time is cut into frames.
  return engine::Mathf::Lerp(a, b, 1.0f - std::pow(base, exponent));
}

engine::Vector2 GameUtils::DampVector2(const engine::Vector2& from, const engine::Vector2& to, float speed, float dt) {
  // Exponential smoothing: speed 10 with dt 0.1 covers 1 - e^-1, about 63% of the distance, and
  // two half steps cover the same as one whole step. The clamp turns a negative speed or dt into
  // no movement instead of a step away from the target.
  return from + (to - from) * engine::Mathf::Clamp01(1.0f - std::exp(-speed * dt));
}

float GameUtils::RandomInRange(const engine::Vector2& range) { return engine::Random::Range(range.x, range.y); }

std::string GameUtils::FormatShortNumber(int n, std::string_view floatFormat) {
  // 999999 still takes the K branch, as 999.999, and 1000000 is the first value in millions.
  // Negative numbers are below both limits and are printed in full.
  if (n > 999999) return engine::ToString(n / 1000000.0, floatFormat, true) + "M";
  if (n >= 1000) return engine::ToString(n / 1000.0, floatFormat, true) + "K";
  return std::to_string(n);
}

std::string GameUtils::OrdinalSuffix(int n, bool includeNumber) {
  const char* suffix = "th";
  int h = n % 100;
  // 11, 12 and 13 keep "th" in every hundred: 111 leaves 11 and gets "th", while 121 leaves 21 and
  // gets "st".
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
  // The shift is measured before the pivot changes, because it needs the old pivot. Moving the
  // pivot from x = 0 to x = 1 on a width of 100 gives a shift of -100, so the position moves by
  // +100 to follow the pivot.
  const engine::Vector2 shift = (rect->pivot() - pivot) * rect->rect().size();
  rect->SetPivot(pivot);
  rect->SetLocalPosition(rect->localPosition() - engine::Vector3(shift, 0));
}

float GameUtils::CanvasWidth(const engine::Transform* inside) {
  const auto* rect = inside ? dynamic_cast<const engine::RectTransform*>(inside->root()) : nullptr;
  return rect && rect->rect().width > 0 ? rect->rect().width : 1080.0f;
}

engine::Color GameUtils::ToColor32(int rgb, uint8_t alpha) {
  // The byte order is the reverse of FromRgba below: here 0xFF is full red, and 0xFF00 is full
  // green.
  const auto byte = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255.0f; };
  return {byte(0), byte(8), byte(16), static_cast<float>(alpha) / 255.0f};
}

bool GameUtils::ContainsWithComparison(const std::string* text, std::string_view value, StringComparison comparison) {
  if (!text) return false;
  if (comparison == StringComparison::Ordinal) return text->find(value) != std::string::npos;
  const auto lower = [](std::string_view v) {
    std::string out(v);
    // The cast to unsigned char is required, since std::tower is undefined for the negative values
    // a plain char may hold.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
  };
  return lower(*text).find(lower(value)) != std::string::npos;
}

float GameUtils::IntegrateCurve(const engine::AnimationCurve& curve, float a, float b, int n) {
  // n is the number of strips and must be above zero, as it divides the interval. For a curve
  // equal to t over 0..1 with n = 2, the sum is 0.5 + 0.5 and the step 0.5, giving 0.5.
  return IntegrateFunction([&curve](float t) { return curve.Evaluate(t); }, a, b, n);
}

bool GameUtils::IsVisibleFrom(const engine::Renderer& renderer, const engine::Camera& camera) {
  const engine::Bounds bounds = renderer.bounds();
  const glm::mat4 m = camera.projectionMatrix() * camera.worldToCameraMatrix();
  // The six clip planes of the view-projection matrix; the box is outside when it
  // lies wholly behind one of them.
  std::array<glm::vec4, 6> planes;
  for (int i = 0; i < 3; ++i) {
    // A point is inside when -w <= x <= w in clip space, and likewise for y and z. Each pair of
    // planes is therefore the w row plus and minus one axis row, with normals pointing inwards.
    planes[static_cast<size_t>(2 * i)] = glm::row(m, 3) + glm::row(m, i);
    planes[static_cast<size_t>(2 * i + 1)] = glm::row(m, 3) - glm::row(m, i);
  }
  for (const glm::vec4& p : planes) {
    const engine::Vector3 n(p.x, p.y, p.z);
    // This is how far the box extends along the plane's normal. With normal (1, 0, 0), offset 0,
    // centre x = -2 and extent 1, the sum is -2 + 1 = -1, so the box is outside. Only the sign
    // counts, so the planes need no normalising. A box near a frustum corner can pass although it
    // lies outside.
    const float reach = glm::dot(glm::abs(n), bounds.extents);
    if (glm::dot(n, bounds.center) + p.w + reach < 0) return false;
  }
  return true;
}

void GameUtils::CopyToClipboard(const std::string& text) { engine::Application::SetClipboardText(text); }

std::string GameUtils::FormatSeconds(double seconds) {
  // Whole ticks of 100 ns, as a time span counts them.
  const long long total = std::llround(seconds * 1e7);
  const unsigned long long ticks = static_cast<unsigned long long>(total < 0 ? -total : total);
  const unsigned long long perSecond = 10000000ull;
  const unsigned long long secs = ticks / perSecond, fraction = ticks % perSecond;
  // Each unit is cut from the whole seconds: 90061.5 gives 1 day, 1 hour, 1 minute and 1 second,
  // printed as "1.01:01:01.5000000".
  const unsigned long long days = secs / 86400, h = secs / 3600 % 24, m = secs / 60 % 60, s = secs % 60;
  // The sign comes from the rounded ticks, so a tiny negative time that rounds to zero prints
  // without a minus.
  std::string out = total < 0 ? "-" : "";
  if (days) out += std::to_string(days) + ".";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02llu:%02llu:%02llu", h, m, s);
  out += buffer;
  if (fraction) {
    std::snprintf(buffer, sizeof buffer, ".%07llu", fraction);
    out += buffer;
  }
  return out;
}

bool GameUtils::IsOnLayer(const engine::Collider& collider, std::string_view layerName) {
  const int layer = engine::Layers::NameToLayer(layerName);
  // A negative number stands for no layer, so such a lookup result matches no object.
  return layer >= 0 && collider.gameObject()->layer() == layer;
}

namespace {

struct NamedColor {
  const char* name;
  uint32_t rgba;
};
// Names must be in lower case, because ParseHtmlColor lowers its input before comparing. Values
// hold red in the top byte and alpha in the lowest.
constexpr NamedColor kHtmlColors[] = {
    {"red", 0xFF0000FF},     {"cyan", 0x00FFFFFF},      {"blue", 0x0000FFFF},    {"darkblue", 0x0000A0FF},
    {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF},  {"yellow", 0xFFFF00FF},  {"lime", 0x00FF00FF},
    {"fuchsia", 0xFF00FFFF}, {"white", 0xFFFFFFFF},     {"silver", 0xC0C0C0FF},  {"grey", 0x808080FF},
    {"gray", 0x808080FF},    {"black", 0x000000FF},     {"orange", 0xFFA500FF},  {"brown", 0xA52A2AFF},
    {"maroon", 0x800000FF},  {"green", 0x008000FF},     {"olive", 0x808000FF},   {"navy", 0x000080FF},
    {"teal", 0x008080FF},    {"aqua", 0x00FFFFFF},      {"magenta", 0xFF00FFFF},
};

engine::Color FromRgba(uint32_t v) {
  return {static_cast<float>(v >> 24 & 0xFF) / 255.0f, static_cast<float>(v >> 16 & 0xFF) / 255.0f,
          static_cast<float>(v >> 8 & 0xFF) / 255.0f, static_cast<float>(v & 0xFF) / 255.0f};
}

}  // namespace

engine::Color GameUtils::ParseHtmlColor(std::string_view text) {
  const engine::Color none(0, 0, 0, 0);
  if (text.empty()) return none;
  if (text[0] != '#') {
    std::string name(text);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const NamedColor& c : kHtmlColors)
      if (name == c.name) return FromRgba(c.rgba);
    return none;
  }
  std::string_view hex = text.substr(1);
  if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return none;
  uint32_t value = 0;
  // Every digit is checked here because the result of std::from_chars below is not, and it would
  // stop quietly at the first bad character.
  for (char c : hex)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return none;
  std::string digits;
  if (hex.size() <= 4) {
    for (char c : hex) digits += std::string(2, c);  // "#F80" is "#FF8800"
  } else {
    digits = hex;
  }
  // Without alpha digits the colour is opaque: "#F80" becomes FF8800 and then FF8800FF.
  if (digits.size() == 6) digits += "FF";
  std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  return FromRgba(value);
}

engine::Gradient GameUtils::SolidGradient(const engine::Color& color) {
  // The same colour at both ends, 0 and 1, keeps the gradient constant between them.
  return engine::Gradient({{color, 0}, {color, 1}}, {{1, 0}, {1, 1}});
}

}  // namespace game
