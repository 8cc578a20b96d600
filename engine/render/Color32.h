#pragma once
#include <algorithm>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// Colours as four bytes, red in the lowest byte (the layout GL reads as RGBA8).
inline uint32_t PackRGBA(const Color& c) {
  auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

inline Color UnpackRGBA(uint32_t v) {
  constexpr float k = 1.0f / 255.0f;
  return {static_cast<float>(v & 0xFF) * k, static_cast<float>((v >> 8) & 0xFF) * k,
          static_cast<float>((v >> 16) & 0xFF) * k, static_cast<float>(v >> 24) * k};
}

}  // namespace engine
