#pragma once
#include <string>

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

// A parameter a controller declares, with its starting value.
struct AnimatorParameter {
  std::string name;
  int nameHash = 0;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

}  // namespace engine
