/*
 * Builds curves from sorted keys and evaluates them as cubic Hermite segments. The factories
 * differ mainly in the tangents they set, and they all insert through AddKey. Evaluate relies on
 * that order for its binary search.
 */
#include "engine/render/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
  for (const Keyframe& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return {Keyframe{timeStart, value, 0, 0}, Keyframe{timeEnd, value, 0, 0}};
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  return Polyline({{timeStart, valueStart}, {timeEnd, valueEnd}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  return {Keyframe{timeStart, valueStart, 0, 0}, Keyframe{timeEnd, valueEnd, 0, 0}};
}

AnimationCurve AnimationCurve::Polyline(std::initializer_list<Vector2> points) {
  AnimationCurve c;
  for (const Vector2& p : points) c.AddKey(p.x, p.y);
  auto& k = c.keys_;
  for (size_t i = 0; i + 1 < k.size(); ++i) {
    float dt = k[i + 1].time - k[i].time;
    // Points (0, 0) and (2, 4) give slope 2 on both ends of the segment, which makes the cubic a
    // straight line. Two points at one time make a step, so no division is done.
    float slope = dt > 0 ? (k[i + 1].value - k[i].value) / dt : 0;
    k[i].outTangent = slope;
    k[i + 1].inTangent = slope;
  }
  return c;
}

int AnimationCurve::AddKey(const Keyframe& key) {
  auto it = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  // Taken before the insert, which may invalidate the iterator.
  const auto index = it - keys_.begin();
  keys_.insert(it, key);
  return static_cast<int>(index);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (!(time > keys_.front().time)) return keys_.front().value;  // NaN lands here too
  if (time >= keys_.back().time) return keys_.back().value;
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  // The two checks above leave a time strictly between the first and last key, so next is neither
  // begin nor end.
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  const float dt = b.time - a.time;
  if (dt <= 0 || std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  const float s = (time - a.time) / dt;
  const float s2 = s * s, s3 = s2 * s;
  // Hermite weights for s from 0 to 1. Tangents are slopes per unit of time, so they are scaled by
  // dt. At s = 0.5 the values weigh 0.5 each and the tangents 0.125 and -0.125, so EaseInOut from
  // 0 to 10 gives 5 halfway.
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
