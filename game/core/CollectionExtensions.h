#pragma once
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/MTRandom.h"

namespace game {

// Element choice in sequences. Random choices either use the engine's generator
// or, for anything that shapes a world's layout, the level generator.
class CollectionExtensions {
 public:
  // Index past the end gives the last element.
  template <class T>
  static const T& GetClamped(const std::vector<T>& list, int index) {
    size_t i = std::min(static_cast<size_t>(std::max(index, 0)), list.size() - 1);
    return list[i];
  }

  // Index wraps; an empty list logs and gives the default value.
  template <class T>
  static T GetWrapped(const std::vector<T>& list, int index) {
    if (list.empty()) {
      engine::Log::Error("No elements in the list!");
      return T{};
    }
    return list[static_cast<size_t>(index) % list.size()];
  }

  template <class T>
  static const T& GetRandom(const std::vector<T>& list, int seed = 0) {
    if (seed != 0) engine::Random::InitState(seed);
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
  }

  // Draws before counting, as the layout's repeatability depends on the order of draws.
  template <class T>
  static const T& GetRandom(const std::vector<T>& list, MTRandom* generator) {
    if (!generator) return GetRandom(list, 0);
    int draw = generator->NextInt();
    return list[static_cast<size_t>(draw % static_cast<int>(list.size()))];
  }

  // Orders the elements by a fresh random key each.
  template <class T>
  static std::vector<T> Shuffle(const std::vector<T>& list) {
    std::vector<std::pair<uint32_t, T>> keyed;
    keyed.reserve(list.size());
    for (const T& e : list) keyed.emplace_back(engine::Random::state().Next(), e);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T> out;
    out.reserve(list.size());
    for (auto& [k, e] : keyed) out.push_back(std::move(e));
    return out;
  }

  // Logs every element followed by ", ".
  template <class T, class ToText>
  static std::string JoinToString(const std::vector<T>& list, ToText&& toText) {
    std::string s;
    for (const T& e : list) s += toText(e) + ", ";
    engine::Log::Info(s);
    return s;
  }

  template <class T>
  static void RemoveLast(std::vector<T>& list) {
    if (!list.empty()) list.pop_back();
  }

  template <class K>
  static void CountUp(std::map<K, int>& counts, const K& key) {
    ++counts[key];
  }

  template <class K>
  static int SumValues(const std::map<K, int>& counts) {
    int s = 0;
    for (auto& [k, v] : counts) s += v;
    return s;
  }
};

}  // namespace game
