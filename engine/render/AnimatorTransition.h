#pragma once
#include <string>
#include <vector>

#include "engine/render/AnimatorCondition.h"

namespace engine {

// A way out of a state (or from any state). It is taken when all its conditions
// hold and, with an exit time, once the state's normalized time reaches it (each
// loop, for exit times below 1). It then blends into the destination over
// `duration` seconds. Setters chain: AddTransition("Idle", "Shoot").If("Shoot").Duration(0.1f).
struct AnimatorTransition {
  std::string destination;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;
  float duration = 0;        // seconds
  float offset = 0;          // normalized time the destination starts at
  bool canTransitionToSelf = true;  // for transitions from any state
  int destinationIndex = -1;        // resolved by the controller

  AnimatorTransition& If(const std::string& parameter) { return Add(AnimatorConditionMode::If, parameter, 0); }
  AnimatorTransition& IfNot(const std::string& parameter) { return Add(AnimatorConditionMode::IfNot, parameter, 0); }
  AnimatorTransition& Greater(const std::string& p, float v) { return Add(AnimatorConditionMode::Greater, p, v); }
  AnimatorTransition& Less(const std::string& p, float v) { return Add(AnimatorConditionMode::Less, p, v); }
  AnimatorTransition& Equals(const std::string& p, int v) {
    return Add(AnimatorConditionMode::Equals, p, static_cast<float>(v));
  }
  AnimatorTransition& NotEqual(const std::string& p, int v) {
    return Add(AnimatorConditionMode::NotEqual, p, static_cast<float>(v));
  }
  AnimatorTransition& ExitTime(float normalized) {
    hasExitTime = true;
    exitTime = normalized;
    return *this;
  }
  AnimatorTransition& Duration(float seconds) {
    duration = seconds;
    return *this;
  }
  AnimatorTransition& Offset(float normalized) {
    offset = normalized;
    return *this;
  }

 private:
  AnimatorTransition& Add(AnimatorConditionMode mode, const std::string& parameter, float threshold);
};

}  // namespace engine
