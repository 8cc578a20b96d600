#pragma once
#include <string_view>

#include "engine/render/AnimatorHash.h"

namespace engine {

// A snapshot of a playing state.
struct AnimatorStateInfo {
  int shortNameHash = 0;
  float normalizedTime = 0;  // whole loops plus the fraction of the current one
  float length = 0;          // seconds of one loop
  float speed = 1;
  bool loop = false;

  bool IsName(std::string_view name) const { return AnimatorHash(name) == shortNameHash; }
};

}  // namespace engine
