#pragma once
#include <string>

namespace engine {

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// One test a transition needs: bools and triggers with If/IfNot, floats with
// Greater/Less, ints with any of the comparisons.
struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  int parameterHash = 0;
  float threshold = 0;
};

}  // namespace engine
