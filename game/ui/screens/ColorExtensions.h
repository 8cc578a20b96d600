/*
 * Gives back a copy of a colour with its alpha replaced.
 */
#pragma once
#include "engine/core/Math.h"

namespace game {

class ColorExtensions {
 public:
  static engine::Color WithAlpha(engine::Color c, float alpha) {
    c.a = alpha;
    return c;
  }
};

}  // namespace game
