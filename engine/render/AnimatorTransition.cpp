/*
 * Appends a condition with its parameter name already hashed, and returns the transition so that
 * setters chain.
 */
#include "engine/render/AnimatorTransition.h"

#include "engine/render/AnimatorHash.h"

namespace engine {

AnimatorTransition& AnimatorTransition::Add(AnimatorConditionMode mode, const std::string& parameter,
                                            float threshold) {
  conditions.push_back({mode, parameter, AnimatorHash(parameter), threshold});
  return *this;
}

}  // namespace engine
