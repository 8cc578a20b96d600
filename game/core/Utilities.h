#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "game/core/MTRandom.h"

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

// Two-level arrays such as [[1,500],[3,1000]]: the rows are cut out as texts
// and each is read with the one-level reader.
template <class T>
struct JsonWrap2 {
  std::vector<std::vector<T>> array;

  struct Intermediate {
    std::vector<std::string> array;
    JSON_FIELDS(Intermediate, array)
  };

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
      s.insert(open, "\"");
      size_t close = s.find(']', open + 2);
      if (close == std::string::npos) break;
      s.insert(close + 1, "\"");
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

// General helpers with live callers: layers, ranged draws on the level generator.
class Utilities {
 public:
  static const std::vector<std::string> romanNumerals;
  static const std::vector<int> numerals;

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
};

}  // namespace game
