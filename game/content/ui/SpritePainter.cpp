/*
 * Rasterises shapes given as distance functions into a float RGBA buffer and turns that into a
 * sprite. Callers stack Paint calls, which blend over what is already there, then call Register,
 * which converts to bytes and leaves the buffer unchanged. The static shape functions supply the
 * distances.
 */
#include "game/content/ui/SpritePainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/ui/Sprites.h"

namespace game::content {

using engine::Color;
using engine::Vector2;

SpritePainter::SpritePainter(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w * h), Color(0, 0, 0, 0)) {}

void SpritePainter::Paint(const Distance& distance, const std::function<Color(Vector2)>& color) {
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      const Vector2 p(x + 0.5f, y + 0.5f);
      // Sampled at the pixel's centre: a distance of -0.5 or less covers it fully, 0 covers half,
      // 0.5 or more nothing. The colour function is asked only about covered pixels.
      const float cover = std::clamp(0.5f - distance(p), 0.0f, 1.0f);
      if (cover <= 0) continue;
      Color c = color(p);
      c.a *= cover;
      Color& d = px_[static_cast<size_t>(y * w_ + x)];
      // Source-over with colours not premultiplied by alpha, hence the division: half-transparent
      // red on an empty pixel stays (1, 0, 0) at alpha 0.5. The test below avoids dividing by
      // zero.
      const float a = c.a + d.a * (1 - c.a);
      if (a <= 0) continue;
      d = Color((c.r * c.a + d.r * d.a * (1 - c.a)) / a, (c.g * c.a + d.g * d.a * (1 - c.a)) / a,
                (c.b * c.a + d.b * d.a * (1 - c.a)) / a, a);
    }
}

void SpritePainter::Paint(const Distance& distance, const Color& color) {
  Paint(distance, [color](Vector2) { return color; });
}

const engine::Sprite* SpritePainter::Register(const std::string& name, const engine::Vector4& border) const {
  std::vector<uint8_t> bytes(px_.size() * 4);
  for (size_t i = 0; i < px_.size(); ++i) {
    const Color& c = px_[i];
    const float rgba[4] = {c.r, c.g, c.b, c.a};
    for (int k = 0; k < 4; ++k)
      bytes[i * 4 + k] = static_cast<uint8_t>(std::lround(std::clamp(rgba[k], 0.0f, 1.0f) * 255));
  }
  return engine::Sprites::Register(name, w_, h_, bytes.data(), border);
}

float SpritePainter::RoundRect(Vector2 p, Vector2 min, Vector2 max, float r) {
  const Vector2 c = (min + max) * 0.5f, half = (max - min) * 0.5f - Vector2(r);
  // Measured to a box shrunk by r, which is then grown back. In a 100 pixel square with r 20, the
  // centre gives -30 - 20 = -50.
  const Vector2 q = glm::abs(p - c) - half;
  return glm::length(glm::max(q, Vector2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float SpritePainter::Circle(Vector2 p, Vector2 c, float r) { return glm::length(p - c) - r; }

float SpritePainter::Capsule(Vector2 p, Vector2 a, Vector2 b, float r) {
  const Vector2 pa = p - a, ba = b - a;
  // The ends must differ, or this divides zero by zero.
  const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - r;
}

// Exact outside the corners' reach is not needed here: the largest edge distance
// is exact inside and along the edges, which is where the antialiasing looks.
float SpritePainter::Convex(Vector2 p, const std::vector<Vector2>& corners) {
  float d = -1e9f;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vector2 a = corners[i], b = corners[(i + 1) % corners.size()];
    const Vector2 e = glm::normalize(b - a);
    d = std::max(d, glm::dot(p - a, Vector2(e.y, -e.x)));
  }
  return d;
}

Color SpritePainter::Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color SpritePainter::Lighter(const Color& c, float t) { return Mix(c, Color::White(), t); }
Color SpritePainter::Darker(const Color& c, float t) { return Mix(c, Color::Black(), t); }

}  // namespace game::content
