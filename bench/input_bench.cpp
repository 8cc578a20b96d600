// Per-frame costs of touch input, animators and the camera rig, each measured
// alone on a headless engine: the input phase with fingers dragging and the
// game's listeners, ticking the character animators (a 1D aim blend and a
// shot trigger), and the brain updating four virtual cameras through a blend.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraRegistry.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorRegistry.h"
#include "engine/render/Camera.h"
#include "support/EngineHarness.h"

namespace {
using namespace engine;

// The fingers go down once, outside the timed loop, so an iteration costs only the moves, the
// input phase and the listeners.
void BM_InputFrame(benchmark::State& state) {
  testing_support::EngineHarness harness;
  const int fingers = static_cast<int>(state.range(0));
  float sum = 0;
  // Three listeners read each finger's delta, so the cost of calling them is in the time. Their
  // total goes to DoNotOptimize() at the end, which keeps the compiler from dropping the sum.
  for (int l = 0; l < 3; ++l) Input::onFingerUpdate() += [&sum](Finger& f) { sum += f.ScaledDelta().x; };
  for (int i = 0; i < fingers; ++i) Input::InjectFingerDown(i, {100.0f + 10 * i, 300});
  InputSystem& input = Input::system();
  float x = 0;
  for (auto _ : state) {
    x += 1;
    // x grows by 1 per iteration, so no finger stands still: finger 2 goes down at 120, then moves
    // to 121, 122 and so on.
    for (int i = 0; i < fingers; ++i) Input::InjectFingerMove(i, {100.0f + 10 * i + x, 300});
    input.BeginFrame(1.0f / 60);
    input.ApplyQueued();
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_InputFrame)->Arg(1)->Arg(5);

// Builds a small state machine that never comes to rest once Firing is set: Idle leads to Aim, and
// Aim and Shoot lead to each other. States and parameters are found by name, so the strings must
// match exactly.
std::shared_ptr<AnimatorController> CharacterController() {
  // Each pose swings the arm by 5 degrees from its own base angle and lifts it from 1 to 1.1
  // between times 0 and 1, so there are always two curves to sample.
  auto pose = [](const char* name, float angle) {
    auto clip = std::make_shared<AnimationClip>(name, true);
    clip->SetCurve("Arm", AnimatedProperty::LocalEulerZ, AnimationCurve::Linear(0, angle, 1, angle + 5));
    clip->SetCurve("Arm", AnimatedProperty::LocalPositionY, AnimationCurve::EaseInOut(0, 1, 1, 1.1f));
    return clip;
  };
  auto aim = std::make_shared<AnimatorBlendTree>("Angle");
  // The second argument is the child's place on the Angle axis: an Angle of 60 falls between the
  // children at 45 and 90.
  aim->AddChild(pose("low", 0), 0);
  aim->AddChild(pose("mid", 45), 45);
  aim->AddChild(pose("high", 90), 90);
  auto c = std::make_shared<AnimatorController>();
  c->AddFloat("Angle");
  c->AddBool("Firing");
  c->AddTrigger("Shoot");
  c->AddState("Idle", pose("idle", 0));
  c->AddBlendTreeState("Aim", aim);
  c->AddState("Shoot", pose("shoot", 30));
  c->AddTransition("Idle", "Aim").If("Firing").Duration(0.1f);
  c->AddTransition("Aim", "Idle").IfNot("Firing").Duration(0.1f);
  // "Shoot" names two things here: the target state, and in If() the trigger.
  c->AddTransition("Aim", "Shoot").If("Shoot");
  // No condition is set, only an exit time, so the shot goes back to Aim without the bench doing
  // anything.
  c->AddTransition("Shoot", "Aim").ExitTime(0.3f).Duration(0.05f);
  return c;
}

void BM_AnimatorTick(benchmark::State& state) {
  testing_support::EngineHarness harness;
  auto controller = CharacterController();
  std::vector<Animator*> animators;
  for (int i = 0; i < state.range(0); ++i) {
    auto* go = GameObject::Create("Character");
    // The clips' curves address a child called "Arm"; without this object they would have nothing
    // to move.
    GameObject::Create("Arm", go->transform());
    auto* a = go->AddComponent<Animator>();
    a->SetController(controller);
    // Set once and never cleared, so the way from Aim back to Idle is not taken during the run.
    a->SetBool("Firing", true);
    animators.push_back(a);
  }
  auto& registry = harness.context().Require<AnimatorRegistry>();
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (Animator* a : animators) {
      // The angle runs from 0 to 89 and drops back to 0, sweeping nearly the whole blend range.
      // Setting the parameters is part of the measured time.
      a->SetFloat("Angle", static_cast<float>(frame % 90));
      if (frame % 7 == 0) a->SetTrigger("Shoot");
    }
    registry.UpdateAll(1.0f / 60, 1.0f / 60);
  }
}
BENCHMARK(BM_AnimatorTick)->Arg(1)->Arg(20);

void BM_CameraBrainBlend(benchmark::State& state) {
  testing_support::EngineHarness harness;
  auto* main = GameObject::Create("Main Camera");
  main->AddComponent<Camera>();
  main->AddComponent<CameraBrain>();
  auto* target = GameObject::Create("Box")->transform();
  std::vector<VirtualCamera*> cams;
  for (int i = 0; i < 4; ++i) {
    auto* v = GameObject::Create("Cam")->AddComponent<VirtualCamera>();
    v->Follow = v->LookAt = target;
    // Starting priorities are 0 to 3. The loop later hands out 10 + frame, which tops every value
    // given before: cams[1] gets 30 at frame 20, cams[2] gets 50 at frame 40.
    v->priority = i;
    v->noise.positionAmplitude = {0.1f, 0.1f, 0};
    cams.push_back(v);
  }
  auto& registry = harness.context().Require<CameraRegistry>();
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    // The loop calls the registry directly instead of stepping the harness, so it moves the frame
    // count on by hand.
    harness.context().time().frameCount = frame;
    // The target slides from 0 to 9.9 and jumps back every 100 frames, so the cameras have
    // something to follow.
    target->SetPosition({0.1f * static_cast<float>(frame % 100), 1, 0});
    // A new live camera every 20 frames keeps a blend running most of the time.
    if (frame % 20 == 0) cams[static_cast<size_t>(frame / 20 % 4)]->priority = 10 + frame;
    registry.UpdateBrains(1.0f / 60, 1.0f / 60);
  }
}
BENCHMARK(BM_CameraBrainBlend);

}  // namespace
