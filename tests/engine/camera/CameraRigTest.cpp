/*
 * Steps a small scene frame by frame and checks where the real camera ends up, which virtual
 * camera drives it and how it moves between two of them. The fixture puts a Camera and a
 * CameraBrain on one object, and each test adds targets and virtual cameras, changes a priority,
 * offset or target, then steps the harness so that the brain can act on it. Most expected
 * positions are simply target plus offset, since the helper turns damping off. The last test
 * checks the noise function by itself, without a scene.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/EngineHarness.h"

using namespace engine;
using testing_support::EngineHarness;

namespace {

// The tolerance applies to each axis separately, not to the distance between the points.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class CameraRigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The size fixes the pixel values used below: the centre of 540 by 960 is (270, 480).
    Screen::SetSize(540, 960);
    auto* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    camera = go->AddComponent<Camera>();
    brain = go->AddComponent<CameraBrain>();
  }
  // A rigid camera (no damping) behind `target` at `offset`, looking at it.
  VirtualCamera* MakeVirtualCamera(const char* name, int priority, Transform* target, Vector3 offset) {
    auto* v = GameObject::Create(name)->AddComponent<VirtualCamera>();
    v->priority = priority;
    v->Follow = target;
    v->LookAt = target;
    v->followStage.followOffset = offset;
    v->followStage.bindingMode = FollowBinding::WorldSpace;
    // With no damping the camera reaches target plus offset in one step, so tests can compare
    // exact places. A test of lag sets its own damping afterwards.
    v->followStage.damping = Vector3(0);
    v->aimStage.horizontalDamping = v->aimStage.verticalDamping = 0;
    return v;
  }
  Transform* MakeTarget(const char* name, Vector3 position) {
    auto* t = GameObject::Create(name)->transform();
    t->SetPosition(position);
    return t;
  }
  Vector3 CameraPosition() const { return camera->transform()->position(); }

  EngineHarness h;
  Camera* camera = nullptr;
  CameraBrain* brain = nullptr;
};

TEST_F(CameraRigTest, TargetLandsAtTheScreenCentreOnBothCameraKinds) {
  Transform* box = MakeTarget("box", {3, 1, 20});
  VirtualCamera* v = MakeVirtualCamera("cam", 10, box, {0, 4, -8});
  for (bool ortho : {false, true}) {
    camera->orthographic = ortho;
    v->aimStage.trackedObjectOffset = {0, 0.5f, 0};
    h.Step();
    const Vector3 aimed = box->position() + Vector3(0, 0.5f, 0);
    // The camera sits 4 above and 8 behind the box and the aim point is 0.5 above it, so they are
    // 3.5 and 8 apart on two axes. As the camera looks straight at the point, its depth is the
    // whole distance, about 8.73.
    ExpectNear(camera->WorldToScreenPoint(aimed), {270, 480, std::sqrt(3.5f * 3.5f + 8.0f * 8.0f)});
    ExpectNear(camera->WorldToViewportPoint(aimed), {0.5f, 0.5f, camera->WorldToScreenPoint(aimed).z});
    // The box itself lies off the screen centre, so the round trip also covers a point away from
    // the optical axis.
    ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(box->position())), box->position());
    // Above the aim point on screen means above it in the world.
    EXPECT_GT(camera->WorldToScreenPoint(box->position() + Vector3(0, 2, 0)).y, 480);
  }
}

TEST_F(CameraRigTest, BrainTakesTheHighestPriorityAndTheLatestAmongEquals) {
  Transform* t = MakeTarget("t", {0, 0, 0});
  VirtualCamera* player = MakeVirtualCamera("player", 10, t, {0, 0, -10});
  VirtualCamera* box = MakeVirtualCamera("box", 0, t, {0, 5, -10});
  VirtualCamera* build = MakeVirtualCamera("build", 30, t, {10, 0, 0});
  VirtualCamera* slot = MakeVirtualCamera("slot", 21, t, {-10, 0, 0});
  // Both are switched off before the first step, so neither can win the first choice despite
  // outranking the player camera.
  build->SetEnabled(false);
  slot->SetEnabled(false);
  h.Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), player);
  EXPECT_FALSE(brain->IsBlending()) << "the first live camera is cut to";
  ExpectNear(CameraPosition(), {0, 0, -10});

  box->priority = 20;
  // Forty frames outlast the default blend of 0.5 s, which takes 30, so each check sees a settled
  // camera.
  h.Step(40);
  EXPECT_EQ(brain->ActiveVirtualCamera(), box);
  slot->SetEnabled(true);
  h.Step(40);
  EXPECT_EQ(brain->ActiveVirtualCamera(), slot) << "21 outranks 20";
  build->SetEnabled(true);
  h.Step(40);
  EXPECT_EQ(brain->ActiveVirtualCamera(), build) << "30 outranks both";
  build->SetEnabled(false);
  // This makes slot equal to box at 20. Slot was enabled later, so it wins the tie.
  slot->priority = 20;
  h.Step(40);
  EXPECT_EQ(brain->ActiveVirtualCamera(), slot) << "a tie goes to the camera enabled last";
  // Switching off and on again makes box the latest enabled, which reverses the tie without
  // touching a priority.
  box->SetEnabled(false);
  box->SetEnabled(true);
  h.Step(40);
  EXPECT_EQ(brain->ActiveVirtualCamera(), box);
}

TEST_F(CameraRigTest, BlendEasesInOutAndReportsBlendingUntilItEnds) {
  Transform* t = MakeTarget("t", {0, 0, 0});
  VirtualCamera* a = MakeVirtualCamera("a", 10, t, {0, 0, -10});
  VirtualCamera* b = MakeVirtualCamera("b", 0, t, {-10, 0, 0});
  a->lens.fieldOfView = 40;
  b->lens.fieldOfView = 80;
  h.Step();
  b->priority = 20;
  // No step has run since the priority changed, so the answer has to come from comparing
  // priorities now and not from a blend already under way.
  EXPECT_TRUE(brain->IsBlending()) << "a raised priority reads as blending at once";

  // 0.5 s at 1/60 s: blending for 29 frames, done on the 30th.
  int blendingFrames = 0;
  std::vector<float> fov;
  // Ten frames more than the blend needs, so the last entries show the settled lens.
  for (int i = 0; i < 40; ++i) {
    h.Step();
    blendingFrames += brain->IsBlending() ? 1 : 0;
    fov.push_back(camera->fieldOfView);
  }
  EXPECT_EQ(blendingFrames, 29);
  // Index 14 is the 15th of 30 frames, half of the blend, and the middle of 40 and 80 degrees is
  // 60.
  EXPECT_NEAR(fov[14], 60, 1e-3f) << "ease in-out passes the middle at half time";
  // Equal time steps are compared by how far the lens moves: the first and last must be smaller
  // than the one at the middle.
  EXPECT_LT(fov[1] - fov[0], fov[15] - fov[14]) << "slow start";
  EXPECT_LT(fov[28] - fov[27], fov[15] - fov[14]) << "slow end";
  EXPECT_FLOAT_EQ(fov.back(), 80);
  ExpectNear(CameraPosition(), {-10, 0, 0});
  EXPECT_EQ(brain->ActiveVirtualCamera(), b);
}

TEST_F(CameraRigTest, BlendTimeIsConfigurableAndZeroCuts) {
  Transform* t = MakeTarget("t", {0, 0, 0});
  MakeVirtualCamera("a", 10, t, {0, 0, -10});
  VirtualCamera* b = MakeVirtualCamera("b", 0, t, {-10, 0, 0});
  brain->defaultBlend.time = 1;
  h.Step();
  b->priority = 20;
  EXPECT_TRUE(h.StepUntil([&] { return !brain->IsBlending(); }, 100));
  // One frame ran before the priority changed and the blend of 1 s takes 60 more, so the clock
  // reads 61/60 s.
  EXPECT_NEAR(h.context().time().time, 1 + 1.0 / 60, 1e-6);
  brain->defaultBlend.time = 0;
  // Back at 0, b loses to the first camera at 10. With a blend time of zero this must not read as
  // blending, even before the step that makes the cut.
  b->priority = 0;
  EXPECT_FALSE(brain->IsBlending());
  h.Step();
  ExpectNear(CameraPosition(), {0, 0, -10});
}

TEST_F(CameraRigTest, InterruptedBlendStartsFromWhereTheCameraIs) {
  Transform* t = MakeTarget("t", {0, 0, 0});
  MakeVirtualCamera("a", 10, t, {0, 0, -10});
  VirtualCamera* b = MakeVirtualCamera("b", 0, t, {-10, 0, 0});
  VirtualCamera* c = MakeVirtualCamera("c", 0, t, {10, 0, 0});
  h.Step();
  b->priority = 20;
  // Fifteen frames are half of the default blend, where the camera is farthest from both of its
  // ends and a restart from either would show as a jump.
  h.Step(15);
  const Vector3 midway = CameraPosition();
  c->priority = 30;
  h.Step();
  EXPECT_LT(Distance(CameraPosition(), midway), 0.1f) << "no jump when the target camera changes mid-blend";
  EXPECT_TRUE(h.StepUntil([&] { return !brain->IsBlending(); }, 100));
  ExpectNear(CameraPosition(), {10, 0, 0});
}

TEST_F(CameraRigTest, RemovedLiveCameraHandsOverWithABlend) {
  Transform* t = MakeTarget("t", {0, 0, 0});
  VirtualCamera* a = MakeVirtualCamera("a", 10, t, {0, 0, -10});
  VirtualCamera* b = MakeVirtualCamera("b", 5, t, {-10, 0, 0});
  h.Step();
  Destroy(a->gameObject());
  h.Step();  // destroyed at the end of this frame
  EXPECT_TRUE(brain->IsBlending()) << "another camera is due";
  h.Step();
  EXPECT_TRUE(brain->IsBlending());
  EXPECT_EQ(brain->ActiveVirtualCamera(), b);
  // The destroyed camera can no longer supply a pose, so the blend has to start from the last
  // place filmed. Two frames into a slow start, that is still close by.
  EXPECT_LT(Distance(CameraPosition(), {0, 0, -10}), 0.5f) << "no cut to the new camera";
  EXPECT_TRUE(h.StepUntil([&] { return !brain->IsBlending(); }, 40));
  ExpectNear(CameraPosition(), {-10, 0, 0});
}

// Moves the follow offset each frame, as a tween of the offset would.
class OffsetMover : public Behaviour {
 public:
  VirtualCamera* cam = nullptr;
  float z = -10;
  // Update has to run before the brain places the camera in the same frame. Were the order
  // reversed, the camera would trail the mover's z by 0.5 and the test below would fail.
  void Update() override {
    z += 0.5f;
    cam->followStage.followOffset = {0, 2, z};
  }
};

TEST_F(CameraRigTest, FollowOffsetChangesAreFilmedTheSameFrame) {
  Transform* t = MakeTarget("player", {5, 0, 0});
  VirtualCamera* v = MakeVirtualCamera("player cam", 10, t, {0, 2, -10});
  auto* mover = GameObject::Create("mover")->AddComponent<OffsetMover>();
  mover->cam = v;
  for (int i = 0; i < 5; ++i) {
    h.Step();
    ExpectNear(CameraPosition(), {5, 2, mover->z});
  }
  t->SetPosition({6, 0, 0});
  h.Step();
  ExpectNear(CameraPosition(), {6, 2, mover->z});
}

TEST_F(CameraRigTest, DampingEasesTowardsTheOffsetPerAxis) {
  Transform* t = MakeTarget("t", {0, 0, 0});
  VirtualCamera* v = MakeVirtualCamera("cam", 10, t, {0, 0, -10});
  v->followStage.damping = {1, 0, 0};  // only x lags
  h.Step();
  ExpectNear(CameraPosition(), {0, 0, -10});  // a camera's first frame jumps to its place
  t->SetPosition({10, 5, 0});
  h.Step();
  EXPECT_GT(CameraPosition().x, 0.1f);
  // If 99 % of the way takes 60 frames, an exponential approach covers about 7 % in one, or 0.74
  // of the 10 units, well inside these bounds.
  EXPECT_LT(CameraPosition().x, 2.0f);
  EXPECT_NEAR(CameraPosition().y, 5, 1e-4f) << "undamped axes follow rigidly";
  h.Step(59);
  // Together with the step above this makes 60 frames, one full second of damping: 99 % of 10 is
  // 9.9.
  EXPECT_NEAR(CameraPosition().x, 9.9f, 0.05f) << "one damping time covers about 99 %";
}

TEST_F(CameraRigTest, OffsetInTargetSpaceTurnsWithTheTargetsHeading) {
  Transform* t = MakeTarget("t", {0, 0, 0});
  VirtualCamera* v = MakeVirtualCamera("cam", 10, t, {0, 3, -10});
  v->followStage.bindingMode = FollowBinding::LockToTargetWithWorldUp;
  // A heading of 90 degrees faces the target along +X, so 10 behind it is x = -10. Were the pitch
  // of 30 applied too, the height would no longer be 3.
  t->SetRotation(Euler(30, 90, 0));  // pitch is ignored, heading is kept
  h.Step();
  ExpectNear(CameraPosition(), {-10, 3, 0});
  v->followStage.bindingMode = FollowBinding::LockToTarget;
  // A half turn sends the offset's -10 on z to +10 and leaves the height alone.
  t->SetRotation(Euler(0, 180, 0));
  h.Step();
  ExpectNear(CameraPosition(), {0, 3, 10});
}

TEST_F(CameraRigTest, WithoutTargetsAVirtualCameraHoldsItsPlace) {
  Transform* t = MakeTarget("t", {0, 0, 0});
  VirtualCamera* v = MakeVirtualCamera("cam", 10, t, {0, 0, -10});
  h.Step();
  v->Follow = nullptr;
  v->LookAt = nullptr;
  t->SetPosition({50, 0, 0});
  h.Step(3);
  ExpectNear(CameraPosition(), {0, 0, -10});
  // The rotation is held as well: with LookAt cleared, the camera does not turn towards the
  // target's new place.
  ExpectNear(camera->transform()->forward(), {0, 0, 1});
  // A destroyed target reads as none.
  v->Follow = t;
  DestroyImmediate(t->gameObject());
  h.Step();
  ExpectNear(CameraPosition(), {0, 0, -10});
}

TEST_F(CameraRigTest, NoiseWobblesWithinItsAmplitudeAndRepeatsWithItsSeed) {
  Transform* t = MakeTarget("t", {0, 0, 0});
  // Cameras made by run must cut in. A blend would mix the previous pose into the recorded path,
  // and equal seeds would no longer give equal paths.
  brain->defaultBlend.time = 0;
  auto run = [&](uint32_t seed) {
    VirtualCamera* v = MakeVirtualCamera("shaky", 50, t, {0, 0, -10});
    v->noise.positionAmplitude = {0.3f, 0.3f, 0};
    v->noise.frequency = 2;
    v->noise.seed = seed;
    std::vector<Vector3> path;
    for (int i = 0; i < 30; ++i) {
      h.Step();
      path.push_back(CameraPosition());
      EXPECT_LE(std::abs(CameraPosition().x), 0.3f + 1e-4f);
      EXPECT_NEAR(CameraPosition().z, -10, 1e-4f);
    }
    EXPECT_NEAR(v->transform()->position().x, 0, 1e-5f) << "the wobble stays off the camera's own pose";
    // Every run uses priority 50, so the finished camera is taken out of the contest before the
    // next one starts.
    v->gameObject()->SetActive(false);
    return path;
  };
  const auto first = run(7), again = run(7), other = run(8);
  // The runs start at different engine times yet must match exactly, so the wobble has to count
  // from something each camera starts afresh, not from the global clock.
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
  float spread = 0;
  for (const Vector3& p : first) spread = std::max(spread, std::abs(p.x));
  // The limits above would also hold for a camera that never moved, so this proves that the noise
  // does something.
  EXPECT_GT(spread, 0.01f);
}

TEST(CameraNoise, GradientIsBoundedSmoothAndZeroAtWholeNumbers) {
  for (float x = -5; x <= 5; x += 0.01f) {
    const float v = CameraNoise::Gradient(x, 42);
    ASSERT_GE(v, -1.0f);
    ASSERT_LE(v, 1.0f);
    // A change below 0.01 over a step of 0.001 keeps the slope under about 10, which rules out
    // jumps between neighbouring cells.
    EXPECT_LT(std::abs(CameraNoise::Gradient(x + 0.001f, 42) - v), 0.01f) << x;
  }
  EXPECT_FLOAT_EQ(CameraNoise::Gradient(3, 42), 0);
  EXPECT_FLOAT_EQ(CameraNoise::Gradient(std::nanf(""), 42), 0);
}

}  // namespace
