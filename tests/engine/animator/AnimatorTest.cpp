/*
 * Exercises the animator from parameters through transitions and blend trees to the pose written
 * on objects and materials. Each fixture test builds a controller, attaches it to a fresh
 * character and advances time, either with harness frames of 1/60 s or with direct ticks of a
 * chosen length. Ticks are used where exact times matter, frames where the order within the game
 * loop matters. Clips with known constant or linear curves make the expected pose a simple number,
 * so a wrong state or weight shows up as a wrong position, angle or colour.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "support/EngineHarness.h"
#include "support/LogCapture.h"

using namespace engine;
using testing_support::EngineHarness;

namespace {

// A clip that holds (or moves) the local x position.
std::shared_ptr<AnimationClip> MoveX(const std::string& name, float from, float to, float seconds, bool loop = false) {
  // The empty path binds the curve to the animator's own object. Equal from and to values give a
  // constant pose that identifies the state.
  auto clip = std::make_shared<AnimationClip>(name, loop);
  clip->SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0, from, seconds, to));
  return clip;
}

class AnimatorTest : public ::testing::Test {
 protected:
  // Sets go, which X() dereferences, so a test has to call this before reading the position.
  Animator* MakeAnimator(std::shared_ptr<AnimatorController> controller) {
    go = GameObject::Create("character");
    auto* a = go->AddComponent<Animator>();
    a->SetController(std::move(controller));
    return a;
  }
  float X() const { return go->transform()->localPosition().x; }

  EngineHarness h;
  GameObject* go = nullptr;
};

// Idle ─Shoot→ Shoot (0.5 s clip) ─exit time→ Idle
std::shared_ptr<AnimatorController> ShootController() {
  // Idle is added first and is the state the machine starts in, as the tests rely on.
  auto c = std::make_shared<AnimatorController>();
  c->AddTrigger("Shoot");
  c->AddBool("Firing");
  c->AddState("Idle", MoveX("idle", 0, 0, 1, true));
  c->AddState("Shoot", MoveX("shoot", 5, 5, 0.5f));
  c->AddTransition("Idle", "Shoot").If("Shoot");
  // Exit time counts clip lengths, not seconds: 1 means one full pass, which is 0.5 s or 30 frames
  // for this clip.
  c->AddTransition("Shoot", "Idle").ExitTime(1);
  return c;
}

TEST_F(AnimatorTest, TriggerFiresOneTransitionAndIsConsumed) {
  Animator* a = MakeAnimator(ShootController());
  h.Step();
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Idle"));
  a->SetTrigger("Shoot");
  EXPECT_TRUE(a->GetBool("Shoot"));
  h.Step();
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Shoot"));
  EXPECT_FLOAT_EQ(X(), 5) << "the new state poses in the frame it starts";
  EXPECT_FALSE(a->GetBool("Shoot")) << "taking the transition consumed the trigger";

  // The frame that entered Shoot was already counted by the checks above. Its state time was 0, so
  // 29 further frames stay below 0.5 s and the 30th reaches it and leaves.
  int shootFrames = 0;
  for (int i = 0; i < 60; ++i) {
    h.Step();
    shootFrames += a->GetCurrentAnimatorStateInfo().IsName("Shoot") ? 1 : 0;
  }
  EXPECT_EQ(shootFrames, 29) << "the half-second clip plays once, then the state exits";
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Idle"));
  EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(AnimatorTest, TriggerWaitsUntilATransitionUsesIt) {
  Animator* a = MakeAnimator(ShootController());
  a->Play("Shoot");
  a->SetTrigger("Shoot");  // no way out of Shoot tests it
  h.Step();
  EXPECT_TRUE(a->GetBool("Shoot"));
  ASSERT_TRUE(h.StepUntil([&] { return a->GetCurrentAnimatorStateInfo().IsName("Idle"); }, 60));
  // Returning to Idle used up the previous step's transition, so the waiting trigger needs one
  // more frame to fire.
  h.Step();
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Shoot")) << "back in Idle, the waiting trigger fires";
  EXPECT_FALSE(a->GetBool("Shoot"));
}

TEST_F(AnimatorTest, ConditionsCompareEachParameterKind) {
  auto c = std::make_shared<AnimatorController>();
  c->AddBool("Firing");
  c->AddFloat("Speed");
  c->AddInt("Mode");
  c->AddState("Idle");
  c->AddState("Aim");
  c->AddState("Run");
  c->AddState("Special");
  c->AddTransition("Idle", "Aim").If("Firing");
  c->AddTransition("Aim", "Idle").IfNot("Firing");
  c->AddTransition("Idle", "Run").Greater("Speed", 0.5f);
  c->AddTransition("Run", "Idle").Less("Speed", 0.5f);
  // Checked whatever the current state is, so Mode 2 reaches Special without a transition from
  // Idle naming it.
  c->AddAnyStateTransition("Special").Equals("Mode", 2);
  c->AddTransition("Special", "Idle").NotEqual("Mode", 2);
  Animator* a = MakeAnimator(c);
  struct Step {
    bool firing;
    float speed;
    int mode;
    const char* expected;
  };
  // The rows run in order on one animator, and each starts in the state the previous row left.
  // Speed 0.5 stays in Idle because Greater is strict; 0.6 then enters Run and 0.4 leaves it.
  const Step steps[] = {
      {false, 0, 0, "Idle"}, {true, 0, 0, "Aim"},  {false, 0, 0, "Idle"}, {false, 0.5f, 0, "Idle"},
      {false, 0.6f, 0, "Run"}, {false, 0.4f, 0, "Idle"}, {false, 0, 2, "Special"}, {false, 0, 3, "Idle"},
  };
  for (const Step& s : steps) {
    a->SetBool("Firing", s.firing);
    a->SetFloat("Speed", s.speed);
    a->SetInteger("Mode", s.mode);
    h.Step();
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName(s.expected))
        << s.expected << " with firing " << s.firing << " speed " << s.speed << " mode " << s.mode;
  }
}

TEST(AnimatorBlendTree, WeightsFallLinearlyBetweenNeighbours) {
  AnimatorBlendTree tree("Angle");
  // Weights depend on the thresholds alone, so null clips are enough. They are added out of order
  // on purpose: the results come back sorted as 0, 45, 90.
  tree.AddChild(nullptr, 90);
  tree.AddChild(nullptr, 0);
  tree.AddChild(nullptr, 45);
  struct Case {
    float value;
    float w0, w45, w90;
  };
  // At 60 the value lies 15 of 45 past the middle child, giving 1/3 to the 90 child and 2/3 to the
  // 45 child. Values outside the range go wholly to the nearest end, and NaN to the first child.
  const Case cases[] = {
      {-10, 1, 0, 0}, {0, 1, 0, 0},        {22.5f, 0.5f, 0.5f, 0}, {45, 0, 1, 0},
      {60, 0, 2.0f / 3, 1.0f / 3}, {90, 0, 0, 1}, {120, 0, 0, 1}, {std::nanf(""), 1, 0, 0},
  };
  // One slot per child, in threshold order.
  float w[3];
  for (const Case& c : cases) {
    tree.Weights(c.value, w);
    EXPECT_NEAR(w[0], c.w0, 1e-6f) << c.value;
    EXPECT_NEAR(w[1], c.w45, 1e-6f) << c.value;
    EXPECT_NEAR(w[2], c.w90, 1e-6f) << c.value;
  }
}

TEST_F(AnimatorTest, BlendTreeMixesClipsByTheAimAngle) {
  auto aimLow = std::make_shared<AnimationClip>("aim_low", true);
  aimLow->SetCurve("Arm", AnimatedProperty::LocalEulerZ, AnimationCurve::Constant(0, 1, 0));
  auto aimHigh = std::make_shared<AnimationClip>("aim_high", true);
  aimHigh->SetCurve("Arm", AnimatedProperty::LocalEulerZ, AnimationCurve::Constant(0, 1, 90));
  aimHigh->SetCurve("Arm", AnimatedProperty::LocalPositionY, AnimationCurve::Constant(0, 1, 2));
  auto tree = std::make_shared<AnimatorBlendTree>("Angle");
  tree->AddChild(aimLow, 0);
  tree->AddChild(aimHigh, 90);
  auto c = std::make_shared<AnimatorController>();
  c->AddFloat("Angle");
  c->AddBlendTreeState("Aim", tree);

  Animator* a = MakeAnimator(c);
  auto* arm = GameObject::Create("Arm", go->transform());
  arm->transform()->SetLocalPosition({0, 1, 0});
  // The hash is a compile-time constant and reaches the same parameter as the string used further
  // down.
  static constexpr int kAngle = Animator::StringToHash("Angle");
  a->SetFloat(kAngle, 30);  // before the first tick: children added after this still bind
  a->Play("Aim");
  h.Step();
  // Angle 30 of 90 gives the high clip a weight of 1/3, and 90 degrees times 1/3 is 30.
  EXPECT_NEAR(arm->transform()->localEulerAngles().z, 30, 1e-3f);
  // Only the high clip moves y: the rest of the weight keeps the bound value.
  EXPECT_NEAR(arm->transform()->localPosition().y, 1 + (2 - 1) / 3.0f, 1e-5f);
  a->SetFloat("Angle", 90);
  h.Step();
  EXPECT_NEAR(arm->transform()->localEulerAngles().z, 90, 1e-3f);
}

TEST_F(AnimatorTest, TransitionWithDurationBlendsThePose) {
  auto c = std::make_shared<AnimatorController>();
  c->AddBool("Go");
  c->AddState("A", MoveX("a", 0, 0, 1, true));
  c->AddState("B", MoveX("b", 10, 10, 1, true));
  c->AddTransition("A", "B").If("Go").Duration(0.5f);
  Animator* a = MakeAnimator(c);
  a->Tick(0.1f);
  a->SetBool("Go", true);
  // The tick that starts the transition adds nothing to the blend, so the pose is still all A. The
  // next 0.25 s is half of the 0.5 s duration and gives 5; another 0.25 s completes it.
  a->Tick(0.1f);
  EXPECT_TRUE(a->IsInTransition());
  EXPECT_TRUE(a->GetNextAnimatorStateInfo().IsName("B"));
  EXPECT_FLOAT_EQ(X(), 0);
  a->Tick(0.25f);
  EXPECT_NEAR(X(), 5, 1e-4f);
  a->Tick(0.25f);
  EXPECT_FALSE(a->IsInTransition());
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("B"));
  EXPECT_FLOAT_EQ(X(), 10);
}

TEST_F(AnimatorTest, EventsFireOncePerPassIncludingTheStart) {
  auto clip = MoveX("walk", 0, 1, 1, true);
  std::vector<std::string> calls;
  clip->AddEvent({0, "Step", [&calls](Animator&) { calls.push_back("start"); }});
  clip->AddEvent({0.5f, "Step", [&calls](Animator&) { calls.push_back("half"); }});
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Walk", clip);
  Animator* a = MakeAnimator(c);
  // A tick of zero length still enters the state and fires the event at time 0.
  a->Tick(0);
  EXPECT_EQ(calls, (std::vector<std::string>{"start"}));
  a->Tick(0.5f);
  EXPECT_EQ(calls.size(), 2u) << "an event exactly at the frame's time fires";
  a->Tick(0.25f);
  EXPECT_EQ(calls.size(), 2u);
  a->Tick(0.5f);  // wraps past the loop's start
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "half", "start"}));
  // Time runs from 1.25 to 3.25 and passes 1.5, 2, 2.5 and 3: four more events on top of three.
  a->Tick(2.0f);  // two whole loops in one frame
  EXPECT_EQ(calls.size(), 7u);
}

// Logs the callbacks of one state under a tag. It keeps a reference to the caller's vector, so
// that vector has to outlive every callback.
class RecordingBehaviour : public AnimatorStateBehaviour {
 public:
  explicit RecordingBehaviour(std::vector<std::string>& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
  void OnStateEnter(Animator& a, const AnimatorStateInfo&) override {
    log_.push_back(tag_ + ".enter");
    // Writes a parameter from inside the callback, so the test can see that the animator accepts
    // changes while it is entering a state.
    a.SetFloat("Random_Float", 0.5f);
  }
  void OnStateUpdate(Animator&, const AnimatorStateInfo&) override { log_.push_back(tag_ + ".update"); }
  void OnStateExit(Animator&, const AnimatorStateInfo&) override { log_.push_back(tag_ + ".exit"); }

 private:
  std::vector<std::string>& log_;
  std::string tag_;
};

TEST_F(AnimatorTest, StateBehavioursHearEnterUpdateAndExit) {
  std::vector<std::string> log;
  auto c = ShootController();
  c->AddFloat("Random_Float");
  // states() gives read-only access, hence the cast. Index 0 is Idle, the first state added, and
  // the behaviour is attached before any animator receives the controller.
  auto& idle = const_cast<AnimatorState&>(c->states()[0]);
  idle.behaviours.push_back(std::make_shared<RecordingBehaviour>(log, "idle"));
  Animator* a = MakeAnimator(c);
  a->Tick(0.01f);
  EXPECT_FLOAT_EQ(a->GetFloat("Random_Float"), 0.5f);
  a->SetTrigger("Shoot");
  a->Tick(0.01f);
  // The first tick both enters and updates Idle. The second leaves it and logs only the exit, with
  // no update for the state being left; Shoot has no behaviour and logs nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"idle.enter", "idle.update", "idle.exit"}));
}

// Sets the trigger in Update and reads the pose in LateUpdate of the same frame.
class Shooter : public Behaviour {
 public:
  Animator* animator = nullptr;
  bool shoot = false;
  // Starts at a value neither clip produces, so a LateUpdate that never ran cannot look like a
  // pose.
  float lateX = -1;
  void Update() override {
    if (shoot) animator->SetTrigger("Shoot");
    // Cleared after one use, so a single request sets the trigger in one frame only.
    shoot = false;
  }
  void LateUpdate() override { lateX = transform()->localPosition().x; }
};

TEST_F(AnimatorTest, FrameLoopPosesAfterUpdateAndBeforeLateUpdate) {
  Animator* a = MakeAnimator(ShootController());
  auto* s = go->AddComponent<Shooter>();
  s->animator = a;
  h.Step();
  s->shoot = true;
  h.Step();
  // The trigger was set in this frame's Update, so reading 5 in LateUpdate proves that the
  // animator ran between the two.
  EXPECT_FLOAT_EQ(s->lateX, 5);
  // Shoot has just begun here. An animator that merely froze while inactive would still be in
  // Shoot after one more frame.
  go->SetActive(false);
  h.Step(40);
  go->SetActive(true);
  h.Step();
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Idle")) << "re-enabled animators start over";
}

TEST_F(AnimatorTest, MaterialCurvesWriteTheRenderersOwnMaterial) {
  auto shared = Material::Create(ShaderKind::Lit, Color::White());
  auto clip = std::make_shared<AnimationClip>("flash", true);
  // The curves are given in the order red, green, blue, alpha; the empty ones leave green and blue
  // unanimated.
  clip->SetMaterialColorCurves("Body", "_Color", AnimationCurve::Constant(0, 1, 1), {}, {},
                               AnimationCurve::Linear(0, 1, 1, 0));
  clip->SetMaterialFloatCurve("Body", "_Glow", AnimationCurve::Linear(0, 0, 1, 2));
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Flash", clip);
  Animator* a = MakeAnimator(c);
  auto* body = GameObject::Create("Body", go->transform());
  auto* renderer = MeshRenderer::AddTo(*body, Primitives::Box(), shared);
  // Halfway through the clip alpha has fallen from 1 to 0.5 and the glow has risen from 0 to 1.
  a->Tick(0.5f);
  const Color color = renderer->material()->color();
  EXPECT_FLOAT_EQ(color.a, 0.5f);
  EXPECT_FLOAT_EQ(color.g, 1) << "channels without curves keep their value";
  EXPECT_FLOAT_EQ(renderer->material()->GetFloat("_Glow"), 1);
  EXPECT_EQ(shared->color(), Color::White()) << "the shared material is left alone";
}

TEST_F(AnimatorTest, MissingThingsAreIgnored) {
  // Created before the controller is built, because the unknown state name checked below is
  // reported along the way.
  testing_support::LogCapture logs;
  auto clip = std::make_shared<AnimationClip>("ghost");
  clip->SetCurve("No/Such/Child", AnimatedProperty::LocalPositionX, AnimationCurve::Constant(0, 1, 3));
  clip->SetMaterialFloatCurve("", "_Glow", AnimationCurve::Constant(0, 1, 3));  // no renderer here
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Only", clip);
  c->AddTransition("Nowhere", "Only").If("Go");
  c->AddTransition("Only", "Missing").If("Go");
  Animator* a = MakeAnimator(c);
  a->SetTrigger("Undeclared");
  a->SetFloat("Undeclared", 2);
  // Go was never declared either, so the transition towards the missing state must not be taken.
  a->SetBool("Go", true);
  a->Play("Missing");
  h.Step(3);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Only"));
  EXPECT_FALSE(a->HasParameter(Animator::StringToHash("Undeclared")));
  EXPECT_TRUE(logs.Contains("Nowhere"));

  // An animator without a controller has no states or parameters; stepping it and setting a
  // trigger must simply do nothing.
  auto* bare = GameObject::Create("bare")->AddComponent<Animator>();
  h.Step();
  bare->SetTrigger("Shoot");
  EXPECT_FALSE(bare->IsInTransition());
}

}  // namespace
