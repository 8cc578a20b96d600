#pragma once
// Saved and remote records to and from JSON, from one field list per record:
//
//   struct Settings {
//     bool sounds_enabled = true;
//     int quality = 2;
//     JSON_FIELDS(Settings, sounds_enabled, quality)
//   };
//
// Rules: public fields by name in declaration order; a member missing from a
// text keeps the fresh record's default (nested records too); unknown members
// are ignored; inside a valid object a member of the wrong type keeps its
// default; enumerations are integers; keyed tables are {"m_keys":[…],"m_values":[…]};
// floats are written in their shortest form ("0.1"); output is compact and
// invalid UTF-8 is replaced, never thrown.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/ForEachMacro.h"
#include "engine/core/JsonObjectMap.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"

namespace engine::json {

// Objects keep their members in order, and find them through an index.
using Json = nlohmann::basic_json<JsonObjectMap>;

template <class C, class M>
struct Field {
  const char* name;
  M C::*member;
};

template <class C, class M>
constexpr Field<C, M> MakeField(const char* name, M C::*member) {
  return {name, member};
}

#define ENGINE_JSON_FIELD_(name) ::engine::json::MakeField(#name, &Self::name)
#define JSON_FIELDS(Type, ...)                                      \
  static auto JsonFields() {                                        \
    using Self = Type;                                              \
    return std::make_tuple(ENGINE_PP_FOR_EACH(ENGINE_JSON_FIELD_, __VA_ARGS__)); \
  }

template <class T>
concept Record = requires { T::JsonFields(); };

// A type with its own JSON form: static Json WriteJson(const T&) and
// static bool ReadJson(const Json&, T&).
template <class T>
concept CustomJson = requires(const T& c, T& m, const Json& j) {
  { T::WriteJson(c) } -> std::convertible_to<Json>;
  { T::ReadJson(j, m) } -> std::convertible_to<bool>;
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOrderedMap : std::false_type {};
template <class K, class V>
struct IsOrderedMap<OrderedMap<K, V>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// The double that prints as the float's shortest decimal form.
inline double ShortestDouble(float f) {
  if (!std::isfinite(f)) return 0.0;
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof(buf) - 1, f);
  *res.ptr = '\0';
  return std::strtod(buf, nullptr);
}

template <class T>
Json ToJson(const T& v);

template <class T>
Json ToJson(const T& v) {
  if constexpr (CustomJson<T>) {
    return T::WriteJson(v);
  } else if constexpr (std::is_same_v<T, bool>) {
    return v;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(v);
  } else if constexpr (std::is_same_v<T, float>) {
    return ShortestDouble(v);
  } else if constexpr (std::is_arithmetic_v<T>) {
    return v;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return v;
  } else if constexpr (std::is_same_v<T, Vector2>) {
    return Json{{"x", ShortestDouble(v.x)}, {"y", ShortestDouble(v.y)}};
  } else if constexpr (std::is_same_v<T, Vector3>) {
    return Json{{"x", ShortestDouble(v.x)}, {"y", ShortestDouble(v.y)}, {"z", ShortestDouble(v.z)}};
  } else if constexpr (std::is_same_v<T, Color>) {
    return Json{{"r", ShortestDouble(v.r)}, {"g", ShortestDouble(v.g)}, {"b", ShortestDouble(v.b)},
                {"a", ShortestDouble(v.a)}};
  } else if constexpr (IsOptional<T>::value) {
    return v ? ToJson(*v) : Json(nullptr);
  } else if constexpr (IsVector<T>::value) {
    Json a = Json::array();
    for (const auto& e : v) a.push_back(ToJson(e));
    return a;
  } else if constexpr (IsOrderedMap<T>::value) {
    Json keys = Json::array(), values = Json::array();
    for (const auto& [k, val] : v) {
      keys.push_back(ToJson(k));
      values.push_back(ToJson(val));
    }
    return Json{{"m_keys", std::move(keys)}, {"m_values", std::move(values)}};
  } else if constexpr (Record<T>) {
    Json o = Json::object();
    std::apply([&](const auto&... f) { ((o[f.name] = ToJson(v.*(f.member))), ...); }, T::JsonFields());
    return o;
  } else {
    static_assert(sizeof(T) == 0, "type has no JSON form");
  }
}

// Reads `j` into `out`; false (and `out` unchanged) when `j` has the wrong type.
template <class T>
bool FromJson(const Json& j, T& out);

template <class T>
bool FromJson(const Json& j, T& out) {
  if constexpr (CustomJson<T>) {
    return T::ReadJson(j, out);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    using U = std::underlying_type_t<T>;
    U u{};
    if (!FromJson(j, u)) return false;
    out = static_cast<T>(u);
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    // A number outside the field's range is a wrong-typed member: the default stays.
    if (j.is_number_unsigned()) {
      const auto v = j.get<std::uint64_t>();
      if (!std::in_range<T>(v)) return false;
      out = static_cast<T>(v);
      return true;
    }
    if (j.is_number_integer()) {
      const auto v = j.get<std::int64_t>();
      if (!std::in_range<T>(v)) return false;
      out = static_cast<T>(v);
      return true;
    }
    if (j.is_number_float()) {
      const double d = j.get<double>();
      // Both ends are powers of two, so they are exact as doubles.
      const double lo = static_cast<double>(std::numeric_limits<T>::min());
      const double hiExclusive = std::ldexp(1.0, std::numeric_limits<T>::digits);
      if (!std::isfinite(d) || d != std::floor(d) || d < lo || d >= hiExclusive) return false;
      out = static_cast<T>(d);
      return true;
    }
    return false;
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) return false;
    out = static_cast<T>(j.get<double>());
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
  } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Color>) {
    if (!j.is_object()) return false;
    auto comp = [&](const char* k, float& f) {
      auto it = j.find(k);
      if (it != j.end()) FromJson(*it, f);
    };
    if constexpr (std::is_same_v<T, Color>) {
      comp("r", out.r), comp("g", out.g), comp("b", out.b), comp("a", out.a);
    } else {
      comp("x", out.x), comp("y", out.y);
      if constexpr (std::is_same_v<T, Vector3>) comp("z", out.z);
    }
    return true;
  } else if constexpr (IsOptional<T>::value) {
    if (j.is_null()) {
      out.reset();
      return true;
    }
    typename T::value_type v{};
    if (!FromJson(j, v)) return false;
    out = std::move(v);
    return true;
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) return false;
    T tmp;
    tmp.reserve(j.size());
    for (const auto& e : j) {
      typename T::value_type v{};
      FromJson(e, v);
      tmp.push_back(std::move(v));
    }
    out = std::move(tmp);
    return true;
  } else if constexpr (IsOrderedMap<T>::value) {
    if (!j.is_object()) return false;
    auto ki = j.find("m_keys");
    auto vi = j.find("m_values");
    if (ki == j.end() || vi == j.end() || !ki->is_array() || !vi->is_array()) return false;
    T tmp;
    size_t n = std::min(ki->size(), vi->size());
    for (size_t i = 0; i < n; ++i) {
      using K = std::decay_t<decltype(tmp.begin()->first)>;
      using V = std::decay_t<decltype(tmp.begin()->second)>;
      K k{};
      V v{};
      if (!FromJson((*ki)[i], k)) continue;
      FromJson((*vi)[i], v);
      tmp[k] = std::move(v);
    }
    out = std::move(tmp);
    return true;
  } else if constexpr (Record<T>) {
    if (!j.is_object()) return false;
    std::apply(
        [&](const auto&... f) {
          (
              [&] {
                auto it = j.find(f.name);
                if (it != j.end()) FromJson(*it, out.*(f.member));
              }(),
              ...);
        },
        T::JsonFields());
    return true;
  } else {
    static_assert(sizeof(T) == 0, "type has no JSON form");
  }
}

// Deeper nesting than any real document; a deeper text is refused like invalid
// text, so no reader or copy of a parsed value can recurse past it.
inline constexpr int kMaxDepth = 256;

// Parses a text; an invalid document, or one nested deeper than kMaxDepth,
// yields a discarded value (no exception).
Json Parse(const std::string& text);
// Compact text; invalid UTF-8 is replaced.
std::string Dump(const Json& j);

template <class T>
std::string ToJsonText(const T& record) {
  return Dump(ToJson(record));
}

// Applies a text over `record`: false when the text is not valid JSON or its
// top level is not an object (then `record` is unchanged).
template <class T>
bool FromJsonOverwrite(const std::string& text, T& record) {
  Json j = Parse(text);
  if (j.is_discarded() || !j.is_object()) return false;
  return FromJson(j, record);
}

// A fresh record with the text applied; nullopt when the parse fails.
template <class T>
std::optional<T> FromJsonText(const std::string& text) {
  T record{};
  if (!FromJsonOverwrite(text, record)) return std::nullopt;
  return record;
}

}  // namespace engine::json
