/*
 * Checks how a camera converts between world, screen and viewport positions, and how the main
 * camera is chosen. The fixture makes cameras that are both moved and turned, so a forgotten
 * rotation or offset would show up in the numbers. The conversion tests set the screen size first,
 * because pixel positions are measured against it. The centre, round-trip and ray tests run for
 * both perspective and orthographic cameras.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/EngineHarness.h"

namespace {
using namespace engine;

// The tolerance is absolute and the same on each axis, whether the values are pixels, viewport
// fractions or world units.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class CameraTest : public ::testing::Test {
 protected:
  testing_support::EngineHarness harness;
  Camera* MakeCamera(bool ortho) {
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    auto* cam = go->AddComponent<Camera>();
    cam->orthographic = ortho;
    go->transform()->SetPosition({1, 2, -10});
    go->transform()->SetRotation(Euler(10, 20, 0));
    return cam;
  }
};

TEST_F(CameraTest, ScreenCentreLiesOnTheForwardAxisAtItsDistance) {
  Screen::SetSize(540, 960);
  for (bool ortho : {false, true}) {
    Camera* cam = MakeCamera(ortho);
    const Vector3 p = cam->transform()->position() + cam->transform()->forward() * 7.0f;
    // Half of 540 by 960 is 270 by 480. The z value is the distance along the forward axis, not a
    // depth between 0 and 1.
    ExpectNear(cam->WorldToScreenPoint(p), {270, 480, 7});
    ExpectNear(cam->WorldToViewportPoint(p), {0.5f, 0.5f, 7});
  }
}

TEST_F(CameraTest, ScreenAndViewportConversionsRoundTripOnBothKinds) {
  Screen::SetSize(540, 960);
  const Vector3 points[] = {{0, 0, 0}, {3, -1, 5}, {-4, 6, 20}, {0.5f, 2.5f, -2}};
  for (bool ortho : {false, true}) {
    Camera* cam = MakeCamera(ortho);
    // On this screen the rect starts at 54, 192 and covers 270 by 576 pixels, so the way back has
    // to undo both the offset and the scale.
    cam->rect = {0.1f, 0.2f, 0.5f, 0.6f};
    for (const Vector3& w : points) {
      const Vector3 s = cam->WorldToScreenPoint(w);
      ExpectNear(cam->ScreenToWorldPoint(s), w);
      ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(w)), w);
    }
  }
}

TEST_F(CameraTest, ScreenPointToRayPassesThroughTheProjectedPoint) {
  Screen::SetSize(540, 960);
  for (bool ortho : {false, true}) {
    Camera* cam = MakeCamera(ortho);
    const Vector3 target{2, 1, 4};
    const Vector3 s = cam->WorldToScreenPoint(target);
    const Ray ray = cam->ScreenPointToRay({s.x, s.y, 0});
    // The dot product gives the distance along the ray as long as the direction has length 1.
    const float along = glm::dot(target - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), target);
    // The ray starts on the near plane, not at the position of the camera.
    EXPECT_NEAR(cam->WorldToScreenPoint(ray.origin).z, cam->nearClipPlane, 1e-3f);
  }
}

TEST_F(CameraTest, ProjectionFollowsFieldOfViewAndOrthographicSize) {
  Screen::SetSize(500, 1000);
  Camera* cam = MakeCamera(false);
  cam->transform()->SetPositionAndRotation({0, 0, 0}, IdentityQuaternion());
  cam->fieldOfView = 90;
  // At distance 1 a 90-degree vertical view spans y in [-1, 1].
  ExpectNear(cam->WorldToViewportPoint({0, 1, 1}), {0.5f, 1, 1});
  // The aspect is 500 / 1000 = 0.5, so at distance 1 the view reaches only 0.5 to the side, and x
  // = 0.5 lies on the right edge.
  ExpectNear(cam->WorldToViewportPoint({0.5f, 0, 1}), {1, 0.5f, 1});
  cam->orthographic = true;
  cam->orthographicSize = 4;
  // The size is half the height: 4 up and down, and 4 * 0.5 = 2 to each side. The point is thus
  // the lower right corner, and its distance of 9 does not shift it.
  ExpectNear(cam->WorldToViewportPoint({2, -4, 9}), {1, 0, 9});
  EXPECT_FLOAT_EQ(cam->aspect(), 0.5f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  GameObject* other = GameObject::Create("Other");
  other->AddComponent<Camera>();
  Camera* a = MakeCamera(false);
  Camera* b = MakeCamera(false);
  EXPECT_EQ(Camera::main(), a);
  // The list also holds the untagged camera, which main() passes over.
  EXPECT_EQ(Camera::allCameras().size(), 3u);
  a->SetEnabled(false);
  EXPECT_EQ(Camera::main(), b);
  // An inactive object rules its camera out just as a disabled component does.
  b->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
