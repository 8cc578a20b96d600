#pragma once
#include <cmath>

#include "engine/core/Math.h"

namespace engine::tween {

// The arithmetic a value tween needs of its type: start + change × (loops + eased).
template <class T>
struct TweenValue {
  static T Add(const T& a, const T& b) { return a + b; }
  static T Change(const T& start, const T& end) { return end - start; }
  static T At(const T& start, const T& /*end*/, const T& change, float eased, int increment) {
    return start + change * (eased + static_cast<float>(increment));
  }
};

// Whole numbers land on the nearest integer, halves to even.
template <>
struct TweenValue<int> {
  static int Add(int a, int b) { return a + b; }
  static int Change(int start, int end) { return end - start; }
  static int At(int start, int /*end*/, int change, float eased, int increment) {
    const float v = static_cast<float>(start) + static_cast<float>(change) * (eased + static_cast<float>(increment));
    return static_cast<int>(std::nearbyint(v));
  }
};

// Rotations turn along the shorter arc; relative means "then rotate by".
template <>
struct TweenValue<Quaternion> {
  static Quaternion Add(const Quaternion& a, const Quaternion& b) { return a * b; }
  static Quaternion Change(const Quaternion& start, const Quaternion& end) { return glm::inverse(start) * end; }
  static Quaternion At(const Quaternion& start, const Quaternion& end, const Quaternion& /*change*/, float eased,
                       int /*increment*/) {
    return glm::slerp(start, end, eased);
  }
};

}  // namespace engine::tween
