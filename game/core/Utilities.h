#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/render/Gradient.h"
#include "game/core/MTRandom.h"

#include <optional>

namespace engine {
class Camera;
}

namespace game {

// Readers of JSON arrays in the shapes the remote tables use, on top of the
// record serialiser (which reads objects only).
template <class T>
struct JsonWrap {
  std::vector<T> array;
  JSON_FIELDS(JsonWrap, array)

  // A bare array is read by wrapping it in an object. A bad text logs one
  // warning and gives the fallback's result (or nothing).
  static std::vector<T> FromJson(const std::string& text, const std::string& fallback) {
    auto direct = engine::json::FromJsonText<JsonWrap>(text);
    if (direct) return direct->array;
    auto wrapped = engine::json::FromJsonText<JsonWrap>("{ \"array\" : " + text + " }");
    if (wrapped) return wrapped->array;
    Warn(text, fallback, "Invalid JSON");
    if (!fallback.empty()) return FromJson(fallback, "");
    return {};
  }

  static void Warn(const std::string& text, const std::string& fallback, const std::string& error) {
    engine::Log::Warning("Failed To parse " + text + ", with default " + fallback + "\nEXCEPTION:\n" + error);
  }
};

// The texts a nested array is cut into before its rows are read.
struct JsonWrapIntermediate {
  std::vector<std::string> array;
  JSON_FIELDS(JsonWrapIntermediate, array)

  // Every element followed by "  :  ", for reading in a log.
  std::string ToString() const {
    std::string out;
    for (const std::string& e : array) out += e + "  :  ";
    return out;
  }
};

// Two-level arrays such as [[1,500],[3,1000]]: the rows are cut out as texts
// and each is read with the one-level reader.
template <class T>
struct JsonWrap2 {
  std::vector<std::vector<T>> array;

  using Intermediate = JsonWrapIntermediate;

  static std::vector<std::vector<T>> FromJson(const std::string& text, const std::string& fallback) {
    std::vector<std::vector<T>> rows;
    std::string error;
    if (!ReadRows(text, rows, error)) {
      JsonWrap<T>::Warn(text, fallback, error);
      if (!fallback.empty()) return FromJson(fallback, "");
    }
    return rows;
  }

 private:
  static bool ReadRows(const std::string& text, std::vector<std::vector<T>>& rows, std::string& error) {
    size_t first = text.find('['), last = text.rfind(']');
    std::string inner;
    if (first != std::string::npos && last != std::string::npos && last > first) {
      inner = text.substr(0, first + 1) + "\"" + text.substr(first + 1, last - first - 1) + "\"" + text.substr(last);
    }
    auto mid = engine::json::FromJsonText<Intermediate>("{ \"array\" : " + inner + " }");
    if (!mid || mid->array.size() != 1) {
      error = "Invalid JSON";
      return false;
    }
    std::string s = mid->array[0];
    size_t pos = 0;
    for (int count = 0; count <= 1000000; ++count) {
      size_t open = s.find('[', pos);
      if (open == std::string::npos) break;
      s.insert(open, 1, '"');
      size_t close = s.find(']', open + 2);
      if (close == std::string::npos) break;
      s.insert(close + 1, 1, '"');
      pos = close + 2;
    }
    std::vector<std::string> rowTexts = JsonWrap<std::string>::FromJson("[" + s + "]", "");
    if (rowTexts.empty()) {
      error = "Bad Parse";
      return false;
    }
    for (const std::string& rowText : rowTexts) {
      std::vector<T> row = JsonWrap<T>::FromJson(rowText, "");
      if (row.empty()) {
        error = "BAD PARSE";
        return false;
      }
      rows.push_back(std::move(row));
    }
    return true;
  }
};

// Three-level arrays; no caller reads them, kept with the other readers.
template <class T>
struct JsonWrap3 {
  std::vector<std::vector<std::vector<T>>> array;
  JSON_FIELDS(JsonWrap3, array)

  using Intermediate = JsonWrapIntermediate;

  static std::vector<std::vector<std::vector<T>>> FromJson(const std::string& text, const std::string& fallback) {
    auto direct = engine::json::FromJsonText<JsonWrap3>(text);
    if (direct) return direct->array;
    auto wrapped = engine::json::FromJsonText<JsonWrap3>("{ \"array\" : " + text + " }");
    if (wrapped) return wrapped->array;
    JsonWrap<T>::Warn(text, fallback, "Invalid JSON");
    if (!fallback.empty()) return FromJson(fallback, "");
    return {};
  }
};

// Progress messages of the start-up; deliberately silent.
class DebugLog {
 public:
  static void Log(const std::string&) {}
};

// General helpers with live callers: layers, ranged draws on the level generator.
class Utilities {
 public:
  static const std::vector<std::string> romanNumerals;
  static const std::vector<int> numerals;
  // A clock offset nothing reads.
  static inline int timeOffset = 0;

  // Sets the layer of the object and every descendant, inactive ones included.
  static void SetLayer(engine::GameObject* object, const std::string& layerName);
  static void SetLayer(engine::GameObject* object, int layer);

  // [min, max], both ends included; always consumes one draw.
  static int RandomRange(MTRandom& generator, int min, int max);
  static int RandomRange(MTRandom& generator, const engine::Vector2Int& range);
  // Steps of 1 / (10 × zeroes) inside [min, max].
  static float RandomRangeF(MTRandom& generator, float min, float max, int zeroes);
  static float RandomRangeF(MTRandom& generator, const engine::Vector2& range, int zeroes);

  static std::string ToRomanNumeral(int number);
  static std::vector<int> Split(const std::string& text, char separator);
  static long long GetTimestamp();
  static engine::Vector3 GetQuadraticCoordinates(float t, const engine::Vector3& start, const engine::Vector3& middle,
                                                 const engine::Vector3& end);
  static engine::Vector3 CalculateLaunchVelocity(const engine::Vector3& start, const engine::Vector3& target,
                                                 float height, float gravity);
  static bool LineLineIntersection(engine::Vector3& intersection, const engine::Vector3& p1, const engine::Vector3& d1,
                                   const engine::Vector3& p2, const engine::Vector3& d2);
  static engine::Vector3 LerpVec3(const engine::Vector3& a, const engine::Vector3& b, float t);
  static engine::Quaternion GetRotationBetween(const engine::Vector3& a, const engine::Vector3& b);
  static engine::Vector3 RotateAroundPoint(const engine::Vector3& point, const engine::Vector3& pivot,
                                           const engine::Quaternion& rotation);
  static std::string EscapeString(const std::string& text);
  static bool NeedEscape(const std::string& text, size_t index);
  static std::string Red(const std::string& text);
  static std::string Green(const std::string& text);
  static std::string ColorPrint(const std::string& text, const std::string& hexColor);
  static bool CoinFlip();
  static bool CoinFlip(MTRandom& generator);

  // The point's viewport position in `from`, turned back into a world point by `to` at the same depth.
  static engine::Vector3 WorldToWorld(const engine::Vector3& point, const engine::Camera& from, const engine::Camera& to);
  static engine::Vector3 WorldToAnotherCameraWorld(const engine::Vector3& point, const std::string& cameraTag);
  // A copy of a template under a UI parent: local scale set, local position zero, layer "UI".
  static engine::GameObject* LoadPrefabOnUI(const engine::Prefab& prefab, engine::Transform* parent,
                                            const engine::Vector3& localScale);
  static engine::GameObject* CreateEmptyObject(const std::string& name, engine::Transform* parent,
                                               const std::string& layerName);
  static engine::GameObject* CreateObject(const engine::Prefab& prefab, engine::Transform* parent, bool worldSpace,
                                          const std::string& layerName);
  static engine::GameObject* CreateObject(const engine::Prefab& prefab, const engine::Vector3& position,
                                          const engine::Quaternion& rotation, const std::string& layerName);
  static engine::GameObject* CreateObject(const engine::Prefab& prefab, const engine::Vector3& position,
                                          const engine::Quaternion& rotation, engine::Transform* parent,
                                          const std::string& layerName);
  // Gradients with keys at every key time of both, each the blend of both at that time by t.
  static engine::Gradient LerpGradient(const engine::Gradient& a, const engine::Gradient& b, float t);
  static engine::Gradient LerpGradientNoAlpha(const engine::Gradient& a, const engine::Gradient& b, float t);
  static engine::Gradient LerpGradientNoColor(const engine::Gradient& a, const engine::Gradient& b, float t);
  static engine::Gradient Lerp(const engine::Gradient& a, const engine::Gradient& b, float t, bool noAlpha,
                               bool noColor);
  static engine::Vector3 SmoothDampVec3(const engine::Vector3& current, const engine::Vector3& target,
                                        engine::Vector3& velocity, float smoothTime);
  static engine::Vector3 SmoothDampVec3Angle(const engine::Vector3& current, const engine::Vector3& target,
                                             engine::Vector3& velocity, float smoothTime);
  static engine::GameObject* CreateNormalGizmo(const engine::GameObject& reference, const engine::Vector3& position,
                                               const engine::Quaternion& rotation);
  // The first value whose cumulative chance reaches a random r in [0, 1]; the first
  // value when the lists differ or nothing matches; nothing for an empty list.
  template <class T>
  static std::optional<T> WeightedRandom(const std::vector<T>& values, const std::vector<float>& chances) {
    if (values.empty()) return std::nullopt;
    if (values.size() != chances.size()) return values.front();
    float r = engine::Random::value();
    float sum = 0;
    for (size_t i = 0; i < values.size(); ++i) {
      sum += chances[i];
      if (sum >= r) return values[i];
    }
    return values.front();
  }
  template <class T, class ToText>
  static void LogEnumerable(const std::string& message, const std::vector<T>& items, ToText&& toText) {
    std::string s = message;
    for (const T& e : items) s += toText(e) + ", ";
    engine::Log::Info(s);
  }
  static void CheckEvent() {}
  static void drawString(const std::string&, const engine::Vector3&) {}
  // The shipped content has no asset database to search.
  static bool AssetExistsAtPath(const std::string&) { return false; }
};

}  // namespace game
