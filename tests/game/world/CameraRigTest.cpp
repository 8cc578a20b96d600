/*
 * Boots the game to a level and checks the camera controller: which virtual camera wins, and how
 * field of view, offsets, shake and the box-driven aim behave over time. The controller changes
 * priorities and targets, and the brain picks its active camera from them as the game steps, so a
 * switch is followed by a few steps before it is read. The controller is taken from Instance after
 * the boot.
 */
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "game/core/CameraBoxOffset.h"
#include "game/core/CameraController.h"
#include "game/core/Player.h"

using namespace game;
using testing_support::GameHarness;

namespace {

TEST(CameraRig, BoxViewBeatsThePlayerAndTheSlotMachineBeatsTheBox) {
  GameHarness h;
  world_test::BootToLevel(h);
  CameraController* cams = CameraController::Instance();
  ASSERT_NE(cams, nullptr);
  engine::CameraBrain* brain = cams->cameraBrain.get();
  // Gives the blend at the start of the level time to end, so the controller reports no blending
  // below.
  h.Step(60);
  EXPECT_EQ(brain->ActiveVirtualCamera(), cams->playerCam.get());
  EXPECT_FALSE(cams->IsCameraBlending());
  // The player camera follows the character.
  EXPECT_EQ(cams->playerCam->Follow.get(), SceneRefs::player()->transform());

  engine::GameObject* box = engine::GameObject::Create("Box");
  box->transform()->SetPosition({55, 3, 0});
  cams->FollowBox(box->transform());
  EXPECT_EQ(cams->boxCam->priority, 20);
  // Already true before any step, so code that waits for the blend sees no gap between the request
  // and the brain's switch two steps later.
  EXPECT_TRUE(cams->IsCameraBlending());
  h.Step(2);
  EXPECT_EQ(brain->ActiveVirtualCamera(), cams->boxCam.get());
  EXPECT_TRUE(cams->IsCameraBlending());
  h.Step(60);
  EXPECT_FALSE(cams->IsCameraBlending());

  // The box view has not been given up, so this camera has to outrank it. The build camera then
  // has to outrank both.
  cams->SlotMachineMode(box->transform());
  h.Step(2);
  EXPECT_EQ(brain->ActiveVirtualCamera(), cams->slotCam.get());
  cams->BuildMode(box->transform());
  h.Step(2);
  EXPECT_EQ(brain->ActiveVirtualCamera(), cams->buildCam.get());

  // Both are lowered by hand, which leaves FollowPlayer only the box view to win back from.
  cams->buildCam->priority = 0;
  cams->slotCam->priority = 0;
  cams->FollowPlayer();
  h.Step(2);
  EXPECT_EQ(brain->ActiveVirtualCamera(), cams->playerCam.get());
}

TEST(CameraRig, PulledFieldOfViewAndOffsetTweenReachTheirEnds) {
  GameHarness h;
  world_test::BootToLevel(h);
  CameraController* cams = CameraController::Instance();
  const float fov = cams->defaultFieldOfView;
  // Arguments beyond both ends: 2 stops at 98, and -1 gives the default and nothing narrower.
  cams->SetFieldOfViewOfPlayerCamera(2);
  EXPECT_FLOAT_EQ(cams->playerCam->lens.fieldOfView, 98);
  cams->SetFieldOfViewOfPlayerCamera(-1);
  EXPECT_FLOAT_EQ(cams->playerCam->lens.fieldOfView, fov);

  const engine::Vector3 follow{-2.4f, 0.98f, -3.36f}, aim{2.13f, -0.77f, 0};
  cams->SetPlayerOffset(follow, aim, 0.5f);
  // 10 of the 30 steps that 0.5 s takes, so the offset is still on its way. The 40 that follow run
  // well past the end.
  h.Step(10);
  const engine::Vector3 midway = cams->playerFollowStage()->followOffset;
  EXPECT_NE(midway, follow);
  h.Step(40);
  EXPECT_NEAR(engine::Distance(cams->playerFollowStage()->followOffset, follow), 0, 1e-5f);
  EXPECT_NEAR(engine::Distance(cams->playerAimStage()->trackedObjectOffset, aim), 0, 1e-5f);
}

TEST(CameraRig, ContinuousShakeOnlyMovesTheTargetLeftAndDownByOneAmplitude) {
  GameHarness h;
  world_test::BootToLevel(h);
  CameraController* cams = CameraController::Instance();
  engine::Transform* target = cams->playerCam->Follow.get();
  ASSERT_NE(target, nullptr);
  const engine::Vector3 origin = cams->shakeOrigin;
  cams->ShakePlayerCamera(0.5f);
  // A single step may leave an axis at rest, so movement is gathered over all 60 steps and each
  // axis must have moved at least once.
  bool movedX = false, movedY = false;
  for (int i = 0; i < 60; ++i) {
    h.Step();
    const engine::Vector3 d = target->localPosition() - origin;
    // Offsets are measured from the origin and do not add up: two shaken steps in a row give -0.5
    // again, not -1.
    EXPECT_TRUE(d.x == 0 || d.x == -0.5f) << d.x;
    EXPECT_TRUE(d.y == 0 || d.y == -0.5f) << d.y;
    EXPECT_EQ(d.z, 0);
    movedX |= d.x != 0;
    movedY |= d.y != 0;
  }
  EXPECT_TRUE(movedX && movedY);
  cams->StopPlayerCameraShaking();
}

TEST(CameraRig, BoxAboveTheAnchorRaisesTheAimWhichHoldsThenFalls) {
  GameHarness h;
  world_test::BootToLevel(h);
  CameraController* cams = CameraController::Instance();
  auto* offset = cams->GetComponent<CameraBoxOffset>();
  ASSERT_NE(offset, nullptr);
  engine::GameObject* anchor = engine::GameObject::Create("Anchor");
  engine::GameObject* box = engine::GameObject::Create("Box");
  anchor->transform()->SetPosition({50, 5, 0});
  // The box is 1 above the anchor, and after two seconds the aim has risen by nearly that much.
  box->transform()->SetPosition({50, 6, 0});
  offset->Track(box->transform(), anchor->transform());
  const float base = cams->defaultPlayerAimOffset.y;
  h.Step(120);
  const float raised = cams->playerAimStage()->trackedObjectOffset.y;
  EXPECT_GT(raised, base + 0.9f);
  // Now 1 below the anchor. The raised aim holds for the first second and has clearly dropped by
  // the third, so the fall begins in between.
  box->transform()->SetPosition({50, 4, 0});
  h.Step(60);  // one second below: still held
  EXPECT_NEAR(cams->playerAimStage()->trackedObjectOffset.y, raised, 0.05f);
  h.Step(120);
  EXPECT_LT(cams->playerAimStage()->trackedObjectOffset.y, raised - 0.2f);
  // Puts the default aim back at once, without a step.
  offset->Stop();
  EXPECT_FLOAT_EQ(cams->playerAimStage()->trackedObjectOffset.y, base);
}

}  // namespace
