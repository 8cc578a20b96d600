#pragma once
#include <functional>
#include <string>

namespace engine {

class Animator;

// A call made when a playing clip passes `time` (seconds into the clip). The
// scene builder binds it to a component of the animated object, usually through
// `animator.GetComponent<T>()`.
struct AnimationEvent {
  float time = 0;
  std::string functionName;  // for logs and tests
  std::function<void(Animator&)> function;
};

}  // namespace engine
