/*
 * Keeps clips sorted by threshold and turns a parameter value into clip weights, at most two of
 * them nonzero. Length takes those same weights, in child order.
 */
#include "engine/render/AnimatorBlendTree.h"

#include <algorithm>
#include <cmath>

#include "engine/render/AnimatorHash.h"

namespace engine {

AnimatorBlendTree::AnimatorBlendTree(std::string parameter)
    : parameter_(std::move(parameter)), parameterHash_(AnimatorHash(parameter_)) {}

void AnimatorBlendTree::AddChild(std::shared_ptr<AnimationClip> clip, float threshold) {
  // A child with an equal threshold goes after those already there.
  auto it = std::upper_bound(children_.begin(), children_.end(), threshold,
                             [](float t, const Child& c) { return t < c.threshold; });
  children_.insert(it, Child{threshold, std::move(clip)});
}

void AnimatorBlendTree::Weights(float value, std::span<float> out) const {
  const size_t n = children_.size();
  std::fill(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(n), 0.0f);
  if (n == 0) return;
  // NaN would pass through the comparisons below and end up in the weights, so it selects the
  // first child.
  if (std::isnan(value) || value <= children_.front().threshold) {
    out[0] = 1;
    return;
  }
  if (value >= children_.back().threshold) {
    out[n - 1] = 1;
    return;
  }
  for (size_t i = 0; i + 1 < n; ++i) {
    const float a = children_[i].threshold, b = children_[i + 1].threshold;
    if (value > b) continue;
    // With thresholds 0 and 2, value 0.5 gives t = 0.25 and weights 0.75 and 0.25.
    const float t = b > a ? (value - a) / (b - a) : 1.0f;
    out[i] = 1 - t;
    out[i + 1] = t;
    return;
  }
}

float AnimatorBlendTree::Length(std::span<const float> weights) const {
  float length = 0;
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i].clip) length += weights[i] * children_[i].clip->length();
  return length > 0 ? length : 1.0f;
}

}  // namespace engine
