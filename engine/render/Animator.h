#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/AnimatorBindings.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/AnimatorHash.h"
#include "engine/render/AnimatorStateInfo.h"

namespace engine {

class AnimatorRegistry;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Plays a controller's state machine on its object and the children its clips
// name. Animators are evaluated once per frame after Update (and the sequences
// and tweens that follow it), so LateUpdate sees this frame's pose. Parameters
// that the controller does not declare are ignored.
class Animator : public Behaviour {
 public:
  ~Animator() override;

  static constexpr int StringToHash(std::string_view name) { return AnimatorHash(name); }

  void SetController(std::shared_ptr<AnimatorController> controller);
  const std::shared_ptr<AnimatorController>& controller() const { return controller_; }

  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
  void SetFloat(int id, float value);
  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
  float GetFloat(int id) const;
  void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
  void SetInteger(int id, int value);
  int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
  int GetInteger(int id) const;
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  void SetBool(int id, bool value);
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  bool GetBool(int id) const;
  // A trigger stays set until a transition that tests it is taken.
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int id);
  bool HasParameter(int id) const;

  // Jumps to a state at once (no blend).
  void Play(std::string_view stateName, float normalizedTime = 0) { Play(StringToHash(stateName), normalizedTime); }
  void Play(int stateNameHash, float normalizedTime = 0);
  // Blends from the current state into another over `seconds`.
  void CrossFade(std::string_view stateName, float seconds) { CrossFade(StringToHash(stateName), seconds); }
  void CrossFade(int stateNameHash, float seconds);

  AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
  AnimatorStateInfo GetNextAnimatorStateInfo() const;  // zero when not in a transition
  bool IsInTransition() const { return next_.state >= 0; }

  // One frame of `deltaTime` seconds (already scaled by the caller); the frame
  // loop calls it, tests may too.
  void Tick(float deltaTime);
  // Forgets the bound objects and starts the default state on the next tick.
  void Rebind();

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Parameter {
    int hash;
    AnimatorControllerParameterType type;
    float value;  // floats; ints and bools as whole numbers
  };
  struct Playing {
    int state = -1;
    float time = 0;      // normalized
    float previous = 0;  // normalized time at the last tick
    bool fresh = true;   // entered since the last tick: events at its start time fire
  };

  Parameter* Find(int id, AnimatorControllerParameterType type);
  const Parameter* Find(int id) const;
  const float* BlendWeights(const AnimatorState& state) const;
  void Bind();  // objects at the clips' paths; waits for the first tick so builders can add children
  void SyncParameters();
  const AnimatorState& StateAt(int index) const;
  float StateLength(int index) const;
  void Advance(Playing& p, float deltaTime);
  bool Passes(const AnimatorTransition& t) const;
  bool ReachedExitTime(const AnimatorTransition& t) const;
  void TryTransitions();
  void StartTransition(const AnimatorTransition& t);
  void Enter(Playing& p, int state, float normalizedTime);
  void Exit(const Playing& p);
  void FinishTransition();
  void Pose();
  void PoseState(const Playing& p, float weight);
  void FireEvents(const Playing& p, float weight);
  void FireClipEvents(const AnimationClip& clip, const Playing& p);
  void UpdateBehaviours(const Playing& p);
  AnimatorStateInfo Info(const Playing& p) const;

  std::shared_ptr<AnimatorController> controller_;
  int boundVersion_ = -1;
  int parametersVersion_ = -1;
  std::vector<Parameter> parameters_;
  AnimatorBindings bindings_;
  mutable std::vector<float> weights_;  // scratch for blend trees
  Playing current_, next_;
  float transitionElapsed_ = 0, transitionDuration_ = 0;
  AnimatorRegistry* registry_ = nullptr;
};

}  // namespace engine
