#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

// Numbered lists of scene-bound callbacks that animation events call by index.
class AnimationActions : public engine::Behaviour {
 public:
  struct Action {
    std::vector<std::function<void()>> events;
  };
  std::vector<Action> actions;

  // An index outside the list does nothing.
  void CallEvent(int index);
};

}  // namespace game
