#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct Sprite;

// The named sprite table: shapes generated in code (no image files), icons
// drawn from the Material Design icon font, and whatever the game registers.
// Built-in names:
//   "white", "rounded" (radius 24, sliced), "rounded_small" (12), "rounded_large" (48),
//   "rounded_outline", "pill", "circle", "ring", "gradient" (white to grey, top
//   to bottom), "fade" (opaque to clear, top to bottom), "glow", "shadow"
//   (soft rounded rectangle), "coin", "hammer", and "icon_<name>" for any icon
//   of the font ("icon_settings", "icon_pause", "icon_lock", ...), white for tinting.
// `<sprite="name">` tags in texts look names up here.
class Sprites {
 public:
  // Null for a name that is neither built in, an icon nor registered.
  static const Sprite* Find(const std::string& name);

  // Registers (or replaces) a sprite from RGBA pixels, rows bottom to top.
  static const Sprite* Register(const std::string& name, int width, int height, const uint8_t* rgba,
                                const Vector4& border = Vector4(0));

  // Generators, each registering its result under `name`.
  // outline > 0 draws only a ring of that many pixels.
  static const Sprite* RoundedRect(const std::string& name, int width, int height, float radius,
                                   float outline = 0);
  static const Sprite* Circle(const std::string& name, int diameter, float outline = 0);
  static const Sprite* VerticalGradient(const std::string& name, int height, const Color& top,
                                        const Color& bottom);
  static const Sprite* RadialGlow(const std::string& name, int diameter, float softness = 1);
  // A Material Design icon by its ligature name ("settings", "gavel"), filled
  // with `fill` and, when `outlineWidth` > 0, ringed with `outline`.
  static const Sprite* Icon(const std::string& name, const std::string& icon, int pixelSize,
                            const Color& fill = Color::White(), const Color& outline = Color::Clear(),
                            float outlineWidth = 0);
};

}  // namespace engine
