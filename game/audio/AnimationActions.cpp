/*
 * Runs the callbacks of one numbered action, in list order.
 */
#include "game/audio/AnimationActions.h"

namespace game {

void AnimationActions::CallEvent(int index) {
  if (index < 0 || index >= static_cast<int>(actions.size())) return;
  // Calling an empty std::function throws, so unset entries are skipped.
  for (const auto& event : actions[static_cast<size_t>(index)].events)
    if (event) event();
}

}  // namespace game
