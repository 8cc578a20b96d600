/*
 * Decides whether a state loops: its clip answers first, then its blend tree's first child.
 */
#include "engine/render/AnimatorState.h"

namespace engine {

bool AnimatorState::loops() const {
  if (clip) return clip->loop;
  if (blendTree && !blendTree->children().empty() && blendTree->children().front().clip)
    return blendTree->children().front().clip->loop;
  return false;
}

}  // namespace engine
