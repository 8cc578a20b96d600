#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/AnimationClip.h"

namespace engine {

// Clips blended by one float parameter, each placed at a threshold: between two
// neighbours the weights fall linearly, outside the range the nearest clip plays
// alone. Children play in step: one normalized time for all of them.
class AnimatorBlendTree {
 public:
  explicit AnimatorBlendTree(std::string parameter);

  struct Child {
    float threshold = 0;
    std::shared_ptr<AnimationClip> clip;
  };

  const std::string& parameter() const { return parameter_; }
  int parameterHash() const { return parameterHash_; }
  // Children stay sorted by threshold.
  void AddChild(std::shared_ptr<AnimationClip> clip, float threshold);
  const std::vector<Child>& children() const { return children_; }

  // Writes one weight per child (summing to 1) into `out`, which holds at least children().size().
  void Weights(float value, std::span<float> out) const;
  // Seconds of one loop: the children's lengths averaged by weight.
  float Length(std::span<const float> weights) const;

 private:
  std::string parameter_;
  int parameterHash_;
  std::vector<Child> children_;
};

}  // namespace engine
