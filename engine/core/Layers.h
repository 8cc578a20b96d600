#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The 32 layers and their names. The engine names the built-in ones and the
// few the game's code tests by number; the game names the rest.
class Layers {
 public:
  static constexpr int Count = 32;
  static constexpr int Default = 0;
  static constexpr int TransparentFX = 1;
  static constexpr int IgnoreRaycast = 2;
  static constexpr int Water = 4;
  static constexpr int UI = 5;
  static constexpr int Box = 8;
  static constexpr int BulletCatch = 9;
  static constexpr int Ground = 10;
  static constexpr int Debris = 15;

  static int NameToLayer(std::string_view name);  // -1 when unknown
  static const std::string& LayerToName(int layer);
  // Names an unnamed layer; a layer keeps its first name (a rename is refused with an error).
  static void SetName(int layer, std::string name);
};

// A set of layers as a bit mask.
struct LayerMask {
  uint32_t value = 0xFFFFFFFFu;

  constexpr LayerMask() = default;
  constexpr LayerMask(uint32_t v) : value(v) {}
  constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value & (1u << layer)) != 0; }
  static constexpr LayerMask Everything() { return {0xFFFFFFFFu}; }
  static constexpr LayerMask Nothing() { return {0u}; }
  static constexpr LayerMask Of(int layer) { return {1u << layer}; }
  // Mask of the named layers; unknown names add nothing.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
  constexpr operator uint32_t() const { return value; }
};

}  // namespace engine
