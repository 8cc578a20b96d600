/*
 * Ticks the registered animators in the order they were added, while letting them come and go
 * during the loop. Add and Remove may be called from inside UpdateAll: additions go to the end,
 * and removals leave null holes that are erased once the outermost loop ends.
 */
#include "engine/render/AnimatorRegistry.h"

#include <algorithm>

#include "engine/render/Animator.h"

namespace engine {

void AnimatorRegistry::Add(Animator* animator) {
  if (std::find(animators_.begin(), animators_.end(), animator) == animators_.end()) animators_.push_back(animator);
}

void AnimatorRegistry::Remove(Animator* animator) {
  auto it = std::find(animators_.begin(), animators_.end(), animator);
  if (it == animators_.end()) return;
  // Erasing here would shift later animators down and make the running loop skip one.
  if (iterating_ > 0) {
    *it = nullptr;  // the loop in progress skips it
    holes_ = true;
  } else {
    animators_.erase(it);
  }
}

void AnimatorRegistry::UpdateAll(float deltaTime, float unscaledDeltaTime) {
  // A depth count, so a nested call does not compact the list under the outer one.
  ++iterating_;
  // By index: an event may enable another animator, which joins at the end.
  for (size_t i = 0; i < animators_.size(); ++i) {
    Animator* a = animators_[i];
    if (!a || !a->isActiveAndEnabled()) continue;
    a->Tick(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDeltaTime : deltaTime);
  }
  --iterating_;
  if (iterating_ == 0 && holes_) {
    std::erase(animators_, nullptr);
    holes_ = false;
  }
}

size_t AnimatorRegistry::count() const {
  return static_cast<size_t>(std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a; }));
}

}  // namespace engine
