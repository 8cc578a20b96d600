#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

// The id of a parameter or state name (FNV-1a), usable in constant expressions so
// components can compute their ids once.
constexpr int AnimatorHash(std::string_view name) {
  uint32_t h = 2166136261u;
  for (char c : name) {
    h ^= static_cast<uint8_t>(c);
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

}  // namespace engine
