#pragma once
#include <cstddef>
#include <vector>

namespace engine {

class Animator;

// The enabled animators of one engine, evaluated together once per frame.
class AnimatorRegistry {
 public:
  void Add(Animator* animator);
  void Remove(Animator* animator);
  // Ticks every active animator by the frame's scaled (or unscaled) time.
  void UpdateAll(float deltaTime, float unscaledDeltaTime);
  size_t count() const;

 private:
  std::vector<Animator*> animators_;
  int iterating_ = 0;
  bool holes_ = false;
};

}  // namespace engine
