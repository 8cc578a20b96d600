#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Sprite;
}

namespace game::content {

// A small RGBA painter for the sprites the game draws in code: shapes are signed
// distances (negative inside), edges antialiased over a pixel, rows bottom to top.
class SpritePainter {
 public:
  using Distance = std::function<float(engine::Vector2)>;

  SpritePainter(int w, int h);

  // `color` may vary with the point (gradients).
  void Paint(const Distance& distance, const std::function<engine::Color(engine::Vector2)>& color);
  void Paint(const Distance& distance, const engine::Color& color);
  const engine::Sprite* Register(const std::string& name, const engine::Vector4& border = engine::Vector4(0)) const;

  float width() const { return static_cast<float>(w_); }
  float height() const { return static_cast<float>(h_); }

  static float RoundRect(engine::Vector2 p, engine::Vector2 min, engine::Vector2 max, float r);
  static float Circle(engine::Vector2 p, engine::Vector2 c, float r);
  static float Capsule(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b, float r);
  // A convex polygon, corners counter-clockwise.
  static float Convex(engine::Vector2 p, const std::vector<engine::Vector2>& corners);
  static engine::Color Mix(const engine::Color& a, const engine::Color& b, float t);
  static engine::Color Lighter(const engine::Color& c, float t);
  static engine::Color Darker(const engine::Color& c, float t);

 private:
  int w_, h_;
  std::vector<engine::Color> px_;
};

}  // namespace game::content
