#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/AnimationClip.h"
#include "engine/render/AnimatorBlendTree.h"
#include "engine/render/AnimatorStateBehaviour.h"
#include "engine/render/AnimatorTransition.h"

namespace engine {

// A state of a controller: it plays one clip, a 1D blend of clips, or nothing.
struct AnimatorState {
  std::string name;
  int nameHash = 0;
  std::shared_ptr<AnimationClip> clip;
  std::shared_ptr<AnimatorBlendTree> blendTree;
  float speed = 1;
  // A deque, so a transition handed out stays valid while more are added.
  std::deque<AnimatorTransition> transitions;
  std::vector<std::shared_ptr<AnimatorStateBehaviour>> behaviours;

  bool loops() const;
};

}  // namespace engine
