#pragma once
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/AnimatorParameter.h"
#include "engine/render/AnimatorState.h"

namespace engine {

// The shared description of a state machine: parameters, states and the
// transitions between them. Built in code by the scene's builders and shared by
// the animators that use it. The first state added is the default one.
class AnimatorController {
 public:
  std::string name = "Controller";

  void AddFloat(const std::string& name, float value = 0);
  void AddInt(const std::string& name, int value = 0);
  void AddBool(const std::string& name, bool value = false);
  void AddTrigger(const std::string& name);
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }

  AnimatorState& AddState(const std::string& name, std::shared_ptr<AnimationClip> clip = nullptr);
  AnimatorState& AddBlendTreeState(const std::string& name, std::shared_ptr<AnimatorBlendTree> tree);
  void SetDefaultState(const std::string& name);
  AnimatorTransition& AddTransition(const std::string& from, const std::string& to);
  AnimatorTransition& AddAnyStateTransition(const std::string& to);

  // Links transitions to their destination states; called by animators before
  // they play (and again after the controller changed).
  void Resolve();
  int FindState(int nameHash) const;
  int defaultState() const { return defaultState_; }
  const std::deque<AnimatorState>& states() const { return states_; }
  const std::deque<AnimatorTransition>& anyStateTransitions() const { return anyState_; }
  // Every clip any state can play, each once.
  std::vector<const AnimationClip*> clips() const;
  // Bumped by every change, so animators know to rebind.
  int version() const { return version_; }

 private:
  void AddParameter(AnimatorParameter p);
  void Resolve(AnimatorTransition& t);

  std::vector<AnimatorParameter> parameters_;
  std::deque<AnimatorState> states_;
  std::deque<AnimatorTransition> anyState_;
  std::deque<AnimatorTransition> orphans_;  // added from states that do not exist
  int defaultState_ = 0;
  int version_ = 0;
};

}  // namespace engine
