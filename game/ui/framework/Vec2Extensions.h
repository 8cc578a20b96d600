#pragma once
#include "engine/core/Math.h"

namespace game {

// Copies of a 2D vector with one coordinate replaced.
class Vec2Extensions {
 public:
  static engine::Vector2 WithX(engine::Vector2 v, float x) {
    v.x = x;
    return v;
  }
  static engine::Vector2 WithY(engine::Vector2 v, float y) {
    v.y = y;
    return v;
  }
};

}  // namespace game
