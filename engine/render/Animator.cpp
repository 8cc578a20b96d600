/*
 * Plays the states of an AnimatorController on one object. It holds its own parameter values, a
 * current state and, during a cross-fade, a next state; the controller supplies the states and
 * transitions. Each Tick binds if the controller changed, advances time, takes at most one
 * transition, poses the object, and then runs events and behaviours. Time within a state is
 * normalized: 1 is one full length, and loops keep counting beyond it.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/AnimatorRegistry.h"

namespace engine {
namespace {
using Type = AnimatorControllerParameterType;
// A huge frame over a short looping clip must not spin on its events.
constexpr int kMaxEventLoopsPerTick = 16;
}  // namespace

Animator::~Animator() {
  if (registry_) registry_->Remove(this);
}

void Animator::OnEnable() {
  registry_ = &Context::Current().Require<AnimatorRegistry>();
  registry_->Add(this);
}

// The states are dropped without OnStateExit calls, while parameter values stay.
void Animator::OnDisable() {
  if (registry_) registry_->Remove(this);
  registry_ = nullptr;
  // Like the phone engine: a re-enabled animator starts over in its default state.
  current_ = next_ = {};
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
  controller_ = std::move(controller);
  // Values set for the previous controller must not carry over to the new one.
  parameters_.clear();
  parametersVersion_ = -1;
  Rebind();
}

// Forgets the binding and the playing states but keeps the parameters. The next Tick binds again
// and enters the default state.
void Animator::Rebind() {
  boundVersion_ = -1;
  bindings_.Clear();
  current_ = next_ = {};
}

void Animator::Bind() {
  controller_->Resolve();
  SyncParameters();
  bindings_.Build(*transform(), *controller_);
  // Tick compares this with the controller's version, so a later change there leads to a new
  // binding.
  boundVersion_ = controller_->version();
}

void Animator::SyncParameters() {
  if (parametersVersion_ == controller_->version()) return;
  // Parameters declared since the last look join with their defaults; values set so far stay.
  for (const AnimatorParameter& p : controller_->parameters()) {
    if (Find(p.nameHash)) continue;
    float value = p.type == Type::Float ? p.defaultFloat
                  : p.type == Type::Int ? static_cast<float>(p.defaultInt)
                  : p.type == Type::Bool ? (p.defaultBool ? 1.0f : 0.0f)
                                          : 0.0f;
    // Every type is stored as a float: a bool is 1 or 0, and a trigger starts at 0.
    parameters_.push_back({p.nameHash, p.type, value});
  }
  parametersVersion_ = controller_->version();
}

// Parameters

Animator::Parameter* Animator::Find(int id, Type type) {
  // A parameter of another type gives null, so setting it with the wrong setter does nothing.
  for (Parameter& p : parameters_)
    if (p.hash == id) return p.type == type ? &p : nullptr;
  return nullptr;
}

const Animator::Parameter* Animator::Find(int id) const {
  for (const Parameter& p : parameters_)
    if (p.hash == id) return &p;
  return nullptr;
}

void Animator::SetFloat(int id, float value) {
  // Without this, a value set before the first Tick would find no parameter and be lost.
  if (controller_) SyncParameters();
  if (Parameter* p = Find(id, Type::Float)) p->value = value;
}
void Animator::SetInteger(int id, int value) {
  if (controller_) SyncParameters();
  if (Parameter* p = Find(id, Type::Int)) p->value = static_cast<float>(value);
}
void Animator::SetBool(int id, bool value) {
  if (controller_) SyncParameters();
  if (Parameter* p = Find(id, Type::Bool)) p->value = value ? 1.0f : 0.0f;
}
void Animator::SetTrigger(int id) {
  if (controller_) SyncParameters();
  if (Parameter* p = Find(id, Type::Trigger)) p->value = 1;
}
void Animator::ResetTrigger(int id) {
  // No sync is needed first, since a trigger that hasn't been copied in yet will start at 0.
  if (Parameter* p = Find(id, Type::Trigger)) p->value = 0;
}

float Animator::GetFloat(int id) const {
  const Parameter* p = Find(id);
  return p && p->type == Type::Float ? p->value : 0.0f;
}
int Animator::GetInteger(int id) const {
  const Parameter* p = Find(id);
  return p && p->type == Type::Int ? static_cast<int>(p->value) : 0;
}
bool Animator::GetBool(int id) const {
  const Parameter* p = Find(id);
  return p && (p->type == Type::Bool || p->type == Type::Trigger) && p->value != 0;
}
bool Animator::HasParameter(int id) const { return Find(id) != nullptr; }

// Playback control

void Animator::Play(int stateNameHash, float normalizedTime) {
  if (!controller_) return;
  SyncParameters();
  const int state = controller_->FindState(stateNameHash);
  if (state < 0) {
    Log::Warning("Animator.Play: state could not be found");
    return;
  }
  // During a cross-fade both states have been entered, so both are exited before the new one
  // begins.
  if (next_.state >= 0) Exit(next_);
  next_ = {};
  if (current_.state >= 0) Exit(current_);
  Enter(current_, state, normalizedTime);
}

void Animator::CrossFade(int stateNameHash, float seconds) {
  if (!controller_) return;
  // With no fade time, or nothing to fade from, the state simply starts.
  if (seconds <= 0 || current_.state < 0) {
    Play(stateNameHash, 0);
    return;
  }
  const int state = controller_->FindState(stateNameHash);
  if (state < 0) return;
  // A fade already running is completed at once. Its target becomes the current state that the new
  // fade starts from, and the state it was leaving gets its OnStateExit.
  if (next_.state >= 0) FinishTransition();
  Enter(next_, state, 0);
  transitionElapsed_ = 0;
  transitionDuration_ = seconds;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const { return Info(current_); }
AnimatorStateInfo Animator::GetNextAnimatorStateInfo() const { return Info(next_); }

AnimatorStateInfo Animator::Info(const Playing& p) const {
  // The index is checked because the controller may have been swapped for one with fewer states.
  if (!controller_ || p.state < 0 || p.state >= static_cast<int>(controller_->states().size())) return {};
  const AnimatorState& s = StateAt(p.state);
  return {s.nameHash, p.time, StateLength(p.state), s.speed, s.loops()};
}

// The frame

void Animator::Tick(float deltaTime) {
  if (!controller_ || controller_->states().empty()) return;
  // Callbacks below may replace the controller; the one playing lives until the tick ends.
  const std::shared_ptr<AnimatorController> keep = controller_;
  if (boundVersion_ != controller_->version()) Bind();
  if (current_.state < 0) Enter(current_, controller_->defaultState(), 0);

  // Speed scales the fade as well as the states: at speed 2, a fade of 1 second takes half a
  // second.
  const float step = deltaTime * speed;
  Advance(current_, step);
  if (IsInTransition()) {
    Advance(next_, step);
    transitionElapsed_ += step;
    if (transitionElapsed_ >= transitionDuration_) FinishTransition();
  }
  // Transitions are tried only outside a fade, so they never interrupt one. A fade that has just
  // finished allows a new transition in the same tick.
  if (!IsInTransition()) TryTransitions();

  Pose();
  // The divisor is above zero during a fade, because StartTransition and CrossFade handle a zero
  // duration without one.
  const float blend = IsInTransition() ? std::clamp(transitionElapsed_ / transitionDuration_, 0.0f, 1.0f) : 0.0f;
  // Callbacks may call Play or CrossFade and overwrite the members. The copies keep events and
  // updates on the states that were posed.
  const Playing current = current_, next = next_;
  FireEvents(current, 1 - blend);
  if (next.state >= 0) FireEvents(next, blend);
  if (current.state >= 0) UpdateBehaviours(current);
  if (next.state >= 0) UpdateBehaviours(next);
  for (Playing* p : {&current_, &next_}) {
    // Closes this tick's window, so the next one looks for events and exit times after this point.
    p->previous = p->time;
    p->fresh = false;
  }
}

const AnimatorState& Animator::StateAt(int index) const { return controller_->states()[static_cast<size_t>(index)]; }

// The result points into one shared buffer and holds only until the next call, which overwrites
// it. The buffer never shrinks, so callers must take the count from the tree's children.
const float* Animator::BlendWeights(const AnimatorState& state) const {
  const AnimatorBlendTree& tree = *state.blendTree;
  // Sized on first use (a controller may gain children after the animator bound it).
  if (weights_.size() < tree.children().size()) weights_.resize(tree.children().size());
  const Parameter* p = Find(tree.parameterHash());
  tree.Weights(p ? p->value : 0.0f, weights_);
  return weights_.data();
}

float Animator::StateLength(int index) const {
  const AnimatorState& s = StateAt(index);
  if (s.clip) return s.clip->length();
  if (s.blendTree && !s.blendTree->children().empty()) {
    const float* w = BlendWeights(s);
    return s.blendTree->Length({w, s.blendTree->children().size()});
  }
  // A state without motion lasts one second, which also gives Advance a divisor.
  return 1.0f;
}

void Animator::Advance(Playing& p, float deltaTime) {
  if (p.state < 0) return;
  // Seconds become a share of the length: a step of 0.5 at speed 2 in a state 4 seconds long adds
  // 0.25.
  p.time += deltaTime * StateAt(p.state).speed / StateLength(p.state);
}

bool Animator::ReachedExitTime(const AnimatorTransition& t) const {
  const AnimatorState& s = StateAt(current_.state);
  if (s.loops() && t.exitTime < 1) {
    // Each loop passes the exit time once.
    const float crossing = std::floor(current_.time - t.exitTime) + t.exitTime;
    // True only in the tick that passes the point. With exitTime 0.75, going from 1.7 to 1.8 gives
    // a crossing of 1.75 and passes; going on to 1.9 gives 1.75 again, now behind previous. A
    // fresh state may also start exactly on the point.
    return crossing > current_.previous || (current_.fresh && crossing >= current_.previous);
  }
  return current_.time >= t.exitTime;
}

bool Animator::Passes(const AnimatorTransition& t) const {
  if (t.destinationIndex < 0) return false;
  // Like the phone engine, a transition with neither a condition nor an exit time is ignored.
  if (t.conditions.empty() && !t.hasExitTime) return false;
  // All conditions must hold, and one on an undeclared parameter fails the transition.
  for (const AnimatorCondition& c : t.conditions) {
    const Parameter* p = Find(c.parameterHash);
    if (!p) return false;
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: ok = p->value != 0; break;
      case AnimatorConditionMode::IfNot: ok = p->value == 0; break;
      case AnimatorConditionMode::Greater: ok = p->value > c.threshold; break;
      case AnimatorConditionMode::Less: ok = p->value < c.threshold; break;
      case AnimatorConditionMode::Equals: ok = p->value == c.threshold; break;
      case AnimatorConditionMode::NotEqual: ok = p->value != c.threshold; break;
    }
    if (!ok) return false;
  }
  return !t.hasExitTime || ReachedExitTime(t);
}

void Animator::TryTransitions() {
  for (const AnimatorTransition& t : controller_->anyStateTransitions()) {
    // Otherwise a condition that stays true would restart the state again and again.
    if (!t.canTransitionToSelf && t.destinationIndex == current_.state) continue;
    if (Passes(t)) return StartTransition(t);
  }
  for (const AnimatorTransition& t : StateAt(current_.state).transitions)
    if (Passes(t)) return StartTransition(t);
}

void Animator::StartTransition(const AnimatorTransition& t) {
  // Triggers are used up only by the transition that is taken. Asking for the Trigger type leaves
  // the other parameters as they are.
  for (const AnimatorCondition& c : t.conditions)
    if (Parameter* p = Find(c.parameterHash, Type::Trigger)) p->value = 0;
  if (t.duration <= 0) {
    Exit(current_);
    Enter(current_, t.destinationIndex, t.offset);
    return;
  }
  // The old state is exited only in FinishTransition, so with a fade the new state's OnStateEnter
  // comes before the old one's OnStateExit.
  Enter(next_, t.destinationIndex, t.offset);
  transitionElapsed_ = 0;
  transitionDuration_ = t.duration;
}

void Animator::FinishTransition() {
  Exit(current_);
  // Time, previous and fresh move along, so the state plays on without a jump.
  current_ = next_;
  next_ = {};
}

void Animator::Enter(Playing& p, int state, float normalizedTime) {
  p.state = state;
  // Set before the callbacks, so OnStateEnter already sees the new state and its start time.
  p.time = p.previous = normalizedTime;
  p.fresh = true;
  const AnimatorStateInfo info = Info(p);
  for (const auto& b : StateAt(state).behaviours)
    if (b) b->OnStateEnter(*this, info);
}

void Animator::Exit(const Playing& p) {
  if (p.state < 0) return;
  const AnimatorStateInfo info = Info(p);
  for (const auto& b : StateAt(p.state).behaviours)
    if (b) b->OnStateExit(*this, info);
}

void Animator::UpdateBehaviours(const Playing& p) {
  if (p.state < 0 || p.state >= static_cast<int>(controller_->states().size())) return;
  const AnimatorStateInfo info = Info(p);
  for (const auto& b : StateAt(p.state).behaviours)
    if (b) b->OnStateUpdate(*this, info);
}

// Pose and events

void Animator::Pose() {
  bindings_.BeginPose();
  const float blend = IsInTransition() ? std::clamp(transitionElapsed_ / transitionDuration_, 0.0f, 1.0f) : 0.0f;
  PoseState(current_, 1 - blend);
  if (IsInTransition()) PoseState(next_, blend);
  bindings_.Apply();
}

void Animator::PoseState(const Playing& p, float weight) {
  if (p.state < 0 || weight <= 0) return;
  const AnimatorState& s = StateAt(p.state);
  if (s.clip) {
    bindings_.AddClip(*s.clip, s.clip->TimeAt(p.time), weight);
    return;
  }
  if (!s.blendTree) return;
  const float* w = BlendWeights(s);
  const auto& children = s.blendTree->children();
  // Children share one normalized time and so stay in step: at 0.5, a clip of 1 second is sampled
  // at 0.5 seconds and one of 2 seconds at 1.
  for (size_t i = 0; i < children.size(); ++i)
    if (children[i].clip) bindings_.AddClip(*children[i].clip, children[i].clip->TimeAt(p.time), weight * w[i]);
}

void Animator::FireEvents(const Playing& p, float weight) {
  if (p.state < 0 || weight <= 0 || p.state >= static_cast<int>(controller_->states().size())) return;
  const AnimatorState& s = StateAt(p.state);
  if (s.clip) {
    FireClipEvents(*s.clip, p);
    return;
  }
  if (!s.blendTree) return;
  // Children whose weight is zero stay silent.
  const float* w = BlendWeights(s);
  const auto& children = s.blendTree->children();
  // The clips are gathered before any event runs, because a callback that asks for state info can
  // overwrite the weights. At most eight clips are heard.
  std::array<const AnimationClip*, 8> sounding{};
  size_t n = 0;
  for (size_t i = 0; i < children.size() && n < sounding.size(); ++i)
    if (children[i].clip && w[i] > 0) sounding[n++] = children[i].clip.get();
  for (size_t i = 0; i < n; ++i) FireClipEvents(*sounding[i], p);
}

void Animator::FireClipEvents(const AnimationClip& clip, const Playing& p) {
  // Nothing fires while time runs backwards.
  if (clip.events().empty() || p.time < p.previous) return;
  const float length = clip.length();
  for (const AnimationEvent& e : clip.events()) {
    if (!e.function) continue;
    // Here k is the loop in which the event is next due. For at = 0.25 and previous = 1.9, k is 2,
    // so the event fires once time reaches 2.25. With previous exactly 2.25, k is 3, so it isn't
    // fired twice.
    const float at = e.time / length;
    // The first loop at or after `previous` that reaches the event; a fresh state includes its start.
    float k = p.fresh ? std::ceil(p.previous - at) : std::floor(p.previous - at) + 1;
    k = std::max(k, 0.0f);
    // Time runs on past 1 in a clip that doesn't loop, but its events belong to the first pass
    // only.
    if (!clip.loop && k > 0) continue;
    for (int n = 0; at + k <= p.time && n < kMaxEventLoopsPerTick; ++n, k += 1) {
      // An exception from one event is logged, and the remaining events still run.
      try {
        e.function(*this);
      } catch (const std::exception& ex) {
        Log::Exception(ex, e.functionName);
      }
      if (!clip.loop) break;
    }
  }
}

}  // namespace engine
