#pragma once
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/render/Gradient.h"

namespace engine {
class AnimationCurve;
class Camera;
class Collider;
class RectTransform;
class Renderer;
}  // namespace engine

namespace game {

// How ContainsWithComparison compares texts.
enum class StringComparison { Ordinal, OrdinalIgnoreCase };

// Small stateless helpers on numbers, colours and texts.
class GameUtils {
 public:
  // Not clamped; fromMax may be below fromMin (a falling map).
  static float Remap(float value, float fromMin, float fromMax, float toMin, float toMax);
  // The interpolation factor comes first.
  static float LerpUnclamped(float t, float a, float b);
  // 0 when b is 0, else a / b clamped to [0, 1].
  static float Ratio01(int a, int b);
  static int PositiveModulo(int x, int m);
  static engine::Color WithRGB(const engine::Color& c, float r, float g, float b);
  // Splits at every separator (empty parts included); a part that is not a decimal
  // integer throws std::invalid_argument, as a format error would.
  static std::vector<int> ParseIntArray(std::string_view text, char separator);
  // The same without throwing: false and `out` cleared when a part is malformed.
  static bool TryParseIntArray(std::string_view text, char separator, std::vector<int>& out);

  static bool Approximately(float a, float b);
  static float DampLerp(float a, float b, float base, float exponent);
  static engine::Vector2 DampVector2(const engine::Vector2& from, const engine::Vector2& to, float speed, float dt);
  static float RandomInRange(const engine::Vector2& range);
  static std::string FormatShortNumber(int n, std::string_view floatFormat);
  static std::string OrdinalSuffix(int n, bool includeNumber);
  static std::string FormatVector(const engine::Vector3& v, bool log);
  static engine::Vector3 RandomVectorInExtents(const engine::Vector3& extents);
  static std::vector<engine::Vector3> ToVector3Array(const std::vector<engine::Vector2>& points);
  // The tween's completion (after any it already had) deactivates `object`. Any tween handle.
  template <class TweenHandle>
  static TweenHandle DisableObjOnComplete(TweenHandle tween, engine::GameObject* object) {
    auto before = tween.GetOnComplete();
    engine::Ref<engine::GameObject> target = object;
    tween.OnComplete([before, target] {
      if (before) before();
      if (target) target->SetActive(false);
    });
    return tween;
  }
  // A new pivot with the rectangle left where it stands; nothing for a null rectangle.
  static void SetPivotKeepPosition(engine::RectTransform* rect, const engine::Vector2& pivot);
  // The screen's width in the units of the canvas `inside` sits on (what screens
  // slide their pieces in from); the reference 1080 when it has no laid-out canvas.
  static float CanvasWidth(const engine::Transform* inside);
  // An enumeration value's name where the enumeration has a ToString, else its number.
  template <class E>
  static std::string GetEnumName(E value) {
    if constexpr (requires { ToString(value); })
      return std::string(ToString(value));
    else
      return std::to_string(static_cast<long long>(value));
  }
  // A random value among an enumeration's `values` (C++ cannot list them itself),
  // leaving out `excluded`; the first value when every one is excluded.
  template <class E>
  static E RandomEnumValue(std::initializer_list<E> values) {
    return RandomEnumValueExcept(values, {});
  }
  template <class E>
  static E RandomEnumValueExcept(std::initializer_list<E> values, std::initializer_list<E> excluded) {
    std::vector<E> pool;
    for (E v : values)
      if (std::find(excluded.begin(), excluded.end(), v) == excluded.end()) pool.push_back(v);
    if (pool.empty()) return values.size() ? *values.begin() : E{};
    return pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
  }
  // Red from the lowest byte, then green, then blue.
  static engine::Color ToColor32(int rgb, uint8_t alpha);
  // False for a null text.
  static bool ContainsWithComparison(const std::string* text, std::string_view value, StringComparison comparison);
  static bool EqualsOrdinal(std::string_view a, std::string_view b) { return a == b; }
  static float IntegrateCurve(const engine::AnimationCurve& curve, float a, float b, int n);
  // Whether the renderer's bounds meet the camera's view frustum.
  static bool IsVisibleFrom(const engine::Renderer& renderer, const engine::Camera& camera);
  static void CopyToClipboard(const std::string& text);
  // A time span as "[-][d.]hh:mm:ss[.fffffff]".
  static std::string FormatSeconds(double seconds);
  static bool IsOnLayer(const engine::Collider& collider, std::string_view layerName);
  // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "teal"...);
  // clear black when the text is none of these.
  static engine::Color ParseHtmlColor(std::string_view text);
  static engine::Gradient SolidGradient(const engine::Color& color);
  template <class F>
  static float IntegrateFunction(F&& f, float a, float b, int n) {
    float h = (b - a) / static_cast<float>(n);
    float sum = (f(a) + f(b)) / 2.0f;
    for (int i = 1; i < n; ++i) sum += f(a + static_cast<float>(i) * h);
    return h * sum;
  }
};

}  // namespace game
