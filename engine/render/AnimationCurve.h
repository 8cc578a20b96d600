#pragma once
#include <initializer_list>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;  // slopes; an infinite tangent holds the value until the next key
  float outTangent = 0;
};

// A float over time through keyframes joined by cubic Hermite segments. Before
// the first key and after the last the end values hold.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);

  static AnimationCurve Constant(float timeStart, float timeEnd, float value);
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Straight segments through (time, value) points.
  static AnimationCurve Polyline(std::initializer_list<Vector2> points);

  float Evaluate(float time) const;
  // Keeps the keys sorted by time; returns the new key's index.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  float duration() const { return keys_.empty() ? 0 : keys_.back().time; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
