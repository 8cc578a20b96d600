/*
 * Builds the state machine description that animators read. Names are hashed as parameters and
 * states are added, while transitions keep their destination by name until Resolve turns it into
 * an index. Resolve therefore has to run after the last state or transition is added and before
 * destinationIndex is used.
 */
#include "engine/render/AnimatorController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/AnimatorHash.h"

namespace engine {

void AnimatorController::AddParameter(AnimatorParameter p) {
  p.nameHash = AnimatorHash(p.name);
  ++version_;
  // Declaring a name again replaces the entry in place, type and default included, so the other
  // parameters keep their positions.
  for (auto& existing : parameters_) {
    if (existing.nameHash == p.nameHash) {
      existing = std::move(p);
      return;
    }
  }
  parameters_.push_back(std::move(p));
}

void AnimatorController::AddFloat(const std::string& n, float value) {
  AddParameter({n, 0, AnimatorControllerParameterType::Float, value, 0, false});
}
void AnimatorController::AddInt(const std::string& n, int value) {
  AddParameter({n, 0, AnimatorControllerParameterType::Int, 0, value, false});
}
void AnimatorController::AddBool(const std::string& n, bool value) {
  AddParameter({n, 0, AnimatorControllerParameterType::Bool, 0, 0, value});
}
void AnimatorController::AddTrigger(const std::string& n) {
  AddParameter({n, 0, AnimatorControllerParameterType::Trigger, 0, 0, false});
}

AnimatorState& AnimatorController::AddState(const std::string& n, std::shared_ptr<AnimationClip> clip) {
  ++version_;
  // The deque keeps earlier returned references valid as states are appended. If two states share
  // a name, FindState returns the first.
  AnimatorState& s = states_.emplace_back();
  s.name = n;
  s.nameHash = AnimatorHash(n);
  s.clip = std::move(clip);
  return s;
}

AnimatorState& AnimatorController::AddBlendTreeState(const std::string& n, std::shared_ptr<AnimatorBlendTree> tree) {
  AnimatorState& s = AddState(n);
  s.blendTree = std::move(tree);
  return s;
}

void AnimatorController::SetDefaultState(const std::string& n) {
  int i = FindState(AnimatorHash(n));
  // The state must already have been added; an unknown name leaves the default as it was.
  if (i >= 0) defaultState_ = i;
}

AnimatorTransition& AnimatorController::AddTransition(const std::string& from, const std::string& to) {
  ++version_;
  int i = FindState(AnimatorHash(from));
  if (i < 0) {
    Log::Warning("Animator state '" + from + "' does not exist; its transition is never taken");
    // Gives the caller a real object to chain setters on. It belongs to no state, and Resolve does
    // not visit it.
    return orphans_.emplace_back();
  }
  AnimatorTransition& t = states_[static_cast<size_t>(i)].transitions.emplace_back();
  t.destination = to;
  return t;
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(const std::string& to) {
  ++version_;
  AnimatorTransition& t = anyState_.emplace_back();
  t.destination = to;
  return t;
}

int AnimatorController::FindState(int nameHash) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].nameHash == nameHash) return static_cast<int>(i);
  return -1;
}

void AnimatorController::Resolve(AnimatorTransition& t) {
  // Stays -1 when no state has the destination's name.
  t.destinationIndex = FindState(AnimatorHash(t.destination));
}

void AnimatorController::Resolve() {
  for (auto& s : states_)
    for (auto& t : s.transitions) Resolve(t);
  for (auto& t : anyState_) Resolve(t);
  if (defaultState_ >= static_cast<int>(states_.size())) defaultState_ = 0;
}

std::vector<const AnimationClip*> AnimatorController::clips() const {
  std::vector<const AnimationClip*> out;
  auto add = [&out](const AnimationClip* c) {
    // Drops null clips and repeats, keeping first-seen order. The pointers are not owning; the
    // states and blend trees keep the clips alive.
    if (c && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  };
  for (const auto& s : states_) {
    add(s.clip.get());
    if (s.blendTree)
      for (const auto& child : s.blendTree->children()) add(child.clip.get());
  }
  return out;
}

}  // namespace engine
