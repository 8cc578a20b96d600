/*
 * Checks how a Rigidbody reacts to forces, direct writes of position or velocity, mode switches
 * and changes in the ground beneath it. Most tests turn gravity off so that a single effect can be
 * compared with a hand-computed number. Steps last 0.02 s, so 50 of them make one second. Some
 * checks come before the next step on purpose, because the call under test has to take effect at
 * once.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "PhysicsScene.h"
#include "engine/core/Objects.h"
#include "engine/physics/Physics.h"

using namespace engine;
using namespace physics_test;

namespace {

struct ForceCase {
  const char* name;
  ForceMode mode;
  float expectedSpeed;  // after one 0.02 s step, for (10, 0, 0) on mass 5
};
// Failing cases and the test list name the case, not its bytes.
void PrintTo(const ForceCase& c, std::ostream* os) { *os << c.name; }

class ForceModes : public ::testing::TestWithParam<ForceCase> {};

TEST_P(ForceModes, ChangeVelocityByModeOnAMassFiveBody) {
  testing_support::EngineHarness h;
  Rigidbody* rb = nullptr;
  h.LoadScene("t", [&] {
    rb = MakeBody(MakeBox("Box", Vector3(0, 5, 0)), 5.0f);
    rb->SetUseGravity(false);
  });
  rb->AddForce(Vector3(10, 0, 0), GetParam().mode);
  StepFixed(h, 1);
  EXPECT_NEAR(rb->velocity().x, GetParam().expectedSpeed, 1e-4f);
  EXPECT_NEAR(rb->velocity().y, 0.0f, 1e-6f);
  // Continuous modes last one step only.
  StepFixed(h, 1);
  EXPECT_NEAR(rb->velocity().x, GetParam().expectedSpeed, 1e-4f);
}

// For a push of 10 on mass 5, an impulse divides by mass (2) and a velocity change does not (10).
// Force and Acceleration do the same but also multiply by the 0.02 s step, giving 0.04 and 0.2.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModes,
                         ::testing::Values(ForceCase{"Impulse", ForceMode::Impulse, 2.0f},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, 10.0f},
                                           ForceCase{"Force", ForceMode::Force, 10.0f / 5.0f * 0.02f},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, 10.0f * 0.02f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Rigidbody, ExplosionPushesOnlyBodiesInsideItsRadiusOnTheMask) {
  testing_support::EngineHarness h;
  Rigidbody* near = nullptr;
  Rigidbody* mid = nullptr;
  Rigidbody* far = nullptr;
  Rigidbody* otherLayer = nullptr;
  h.LoadScene("t", [&] {
    // Each box is 1 m wide, so its nearest face lies 0.5 m closer to the origin than its centre:
    // 2, 5 and 9 m for the three on the Debris layer. With a radius of 7.5 only the last is out of
    // reach.
    auto body = [](const char* name, Vector3 p, int layer) {
      Rigidbody* rb = MakeBody(MakeBox(name, p, Vector3(1), layer));
      rb->SetUseGravity(false);
      return rb;
    };
    near = body("Near", Vector3(2.5f, 0, 0), Layers::Debris);
    mid = body("Mid", Vector3(5.5f, 0, 0), Layers::Debris);
    far = body("Far", Vector3(9.5f, 0, 0), Layers::Debris);
    otherLayer = body("Other", Vector3(-2.5f, 0, 0), Layers::Default);
  });
  const Vector3 centre(0);
  const float radius = 7.5f;
  // The overlap query does the layer filtering, as AddExplosionForce takes no mask. It also leaves
  // out the far body, which is why that one gets a direct call further down.
  for (Collider* c : Physics::OverlapSphere(centre, radius, LayerMask::Of(Layers::Debris)))
    if (Rigidbody* rb = c->attachedRigidbody()) rb->AddExplosionForce(1000, centre, radius);
  StepFixed(h, 1);
  EXPECT_GT(near->velocity().x, 0.0f);
  EXPECT_GT(mid->velocity().x, 0.0f);
  // Linear falloff from the nearest surface point: 2 m and 5 m of 7.5 m.
  EXPECT_NEAR(near->velocity().x / mid->velocity().x, (1 - 2 / 7.5f) / (1 - 5 / 7.5f), 1e-3f);
  // With mass 1 and one step this is 1000 * 0.7333 * 0.02, about 14.67 m/s; the mid body gets a
  // third of 20, about 6.67.
  EXPECT_NEAR(near->velocity().x, 1000 * (1 - 2 / 7.5f) * 0.02f, 1e-2f);
  EXPECT_EQ(far->velocity(), Vector3(0));
  EXPECT_EQ(otherLayer->velocity(), Vector3(0));
  // A direct call outside the radius does nothing either.
  far->AddExplosionForce(1000, centre, radius);
  StepFixed(h, 1);
  EXPECT_EQ(far->velocity(), Vector3(0));
}

TEST(Rigidbody, UpwardsModifierLiftsThePush) {
  testing_support::EngineHarness h;
  Rigidbody* rb = nullptr;
  h.LoadScene("t", [&] {
    rb = MakeBody(MakeBox("Box", Vector3(3, 0, 0)));
    rb->SetUseGravity(false);
  });
  // The blast centre is level with the box, so without the modifier of 2 the push would run along
  // x only. The impulse shows in the velocity without a step.
  rb->AddExplosionForce(100, Vector3(0), 10, 2, ForceMode::Impulse);
  EXPECT_GT(rb->velocity().x, 0.0f);
  EXPECT_GT(rb->velocity().y, 0.0f);
}

TEST(Rigidbody, SlowRollingBoxKeepsMovingAndSleepsOnlyWhenStill) {
  testing_support::EngineHarness h;
  Rigidbody* rb = nullptr;
  h.LoadScene("t", [&] {
    // Both surfaces get an all-zero material so that nothing slows the slide: 0.3 m/s for 2 s
    // gives the 0.6 m checked below.
    MakeGround()->GetComponent<BoxCollider>()->SetMaterial({0, 0, 0});
    GameObject* box = MakeBox("Box", Vector3(0, 0.5f, 0));
    box->GetComponent<BoxCollider>()->SetMaterial({0, 0, 0});
    rb = MakeBody(box);
    rb->SetVelocity(Vector3(0.3f, 0, 0));
  });
  StepFixed(h, 100);
  EXPECT_FALSE(rb->IsSleeping());
  EXPECT_NEAR(rb->position().x, 0.6f, 0.05f);
  // Stopped, it sleeps within a second and reads zero velocity; a push wakes it.
  rb->SetVelocity(Vector3(0));
  StepFixed(h, 50);
  EXPECT_TRUE(rb->IsSleeping());
  EXPECT_EQ(rb->velocity(), Vector3(0));
  rb->AddForce(Vector3(1, 0, 0), ForceMode::VelocityChange);
  // Checked before the next step: the push itself has to wake the body. Ten steps at 1 m/s then
  // carry it from about 0.6 to 0.8.
  EXPECT_FALSE(rb->IsSleeping());
  StepFixed(h, 10);
  EXPECT_GT(rb->position().x, 0.7f);
}

TEST(Rigidbody, PositionWritesMoveTheBodyAtOnce) {
  testing_support::EngineHarness h;
  Rigidbody* rb = nullptr;
  h.LoadScene("t", [&] {
    rb = MakeBody(MakeBox("Box", Vector3(0, 0, 0)));
    rb->SetUseGravity(false);
  });
  StepFixed(h, 1);
  rb->SetPosition(Vector3(10, 0, 0));
  EXPECT_EQ(rb->transform()->position(), Vector3(10, 0, 0));
  RaycastHit hit;
  // No step runs between the write and this ray, so the query has to see the new position already.
  ASSERT_TRUE(Physics::Raycast(Vector3(10, 5, 0), Vector3(0, -1, 0), hit));
  EXPECT_EQ(hit.rigidbody(), rb);
  // A transform write reaches the body before the next step.
  rb->transform()->SetPosition(Vector3(-4, 0, 0));
  StepFixed(h, 1);
  EXPECT_NEAR(rb->position().x, -4.0f, 1e-5f);
  // The old place must be empty again, or queries would still hit a body that has left.
  EXPECT_FALSE(Physics::Raycast(Vector3(10, 5, 0), Vector3(0, -1, 0), hit));
}

TEST(Rigidbody, KinematicSwitchStopsAndReleasesTheBody) {
  testing_support::EngineHarness h;
  Rigidbody* rb = nullptr;
  h.LoadScene("t", [&] { rb = MakeBody(MakeBox("Box", Vector3(0, 10, 0))); });
  rb->SetIsKinematic(true);
  StepFixed(h, 50);
  EXPECT_EQ(rb->position(), Vector3(0, 10, 0));
  // A kinematic body does not count as asleep, even after a full second without moving.
  EXPECT_FALSE(rb->IsSleeping());
  // Released and thrown in the same frame, as the slingshot does.
  rb->SetIsKinematic(false);
  rb->AddForce(Vector3(3, 4, 0), ForceMode::VelocityChange);
  StepFixed(h, 1);
  EXPECT_NEAR(rb->velocity().x, 3.0f, 1e-4f);
  // One step of gravity takes 0.196 off the upward 4. A larger loss would mean that gravity had
  // built up while the body was kinematic.
  EXPECT_NEAR(rb->velocity().y, 4.0f - 9.81f * 0.02f, 1e-3f);
}

TEST(Rigidbody, GravitySwitchAndConstraints) {
  testing_support::EngineHarness h;
  Rigidbody* floating = nullptr;
  Rigidbody* pinned = nullptr;
  h.LoadScene("t", [&] {
    floating = MakeBody(MakeBox("Floating", Vector3(0, 10, 0)));
    floating->SetUseGravity(false);
    pinned = MakeBody(MakeBox("Pinned", Vector3(5, 10, 0)));
    pinned->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  });
  // The push acts 0.5 m to the side of the centre and would spin the box about y; FreezeRotation
  // has to cancel that while the motion along z goes on.
  pinned->AddForceAtPosition(Vector3(0, 0, 10), Vector3(5.5f, 10, 0), ForceMode::Impulse);
  StepFixed(h, 25);
  EXPECT_EQ(floating->position(), Vector3(0, 10, 0));
  EXPECT_NEAR(pinned->position().y, 10.0f, 1e-5f);
  EXPECT_GT(pinned->position().z, 1.0f);
  EXPECT_EQ(pinned->angularVelocity(), Vector3(0));
  // The body has hung still for half a second by now, and turning gravity on must still make it
  // fall, about 1.27 m in the next 25 steps.
  floating->SetUseGravity(true);
  StepFixed(h, 25);
  EXPECT_LT(floating->position().y, 9.0f);
}

TEST(Rigidbody, DragSlowsLinearMotion) {
  testing_support::EngineHarness h;
  Rigidbody* rb = nullptr;
  h.LoadScene("t", [&] {
    rb = MakeBody(MakeBox("Box", Vector3(0)));
    rb->SetUseGravity(false);
    rb->drag = 2;
    rb->SetVelocity(Vector3(10, 0, 0));
  });
  StepFixed(h, 1);
  // Drag divides the speed by 1 + drag * step, giving 9.615. Multiplying by 1 - drag * step would
  // give 9.6, which the tolerance rejects.
  EXPECT_NEAR(rb->velocity().x, 10.0f / (1 + 2 * 0.02f), 1e-4f);
}

}  // namespace

// Sleeping bodies must follow their ground: lowered, moved away or removed, it
// leaves them to fall; a far-off static moving wakes nothing.
TEST(Rigidbody, SleepingBodiesWakeWhenTheStaticUnderThemMovesOrGoes) {
  enum class Change { Lower, Slide, Disable, Destroy };
  for (Change change : {Change::Lower, Change::Slide, Change::Disable, Change::Destroy}) {
    SCOPED_TRACE(static_cast<int>(change));
    testing_support::EngineHarness h;
    Rigidbody* rb = nullptr;
    Rigidbody* far = nullptr;
    GameObject* shelf = nullptr;
    GameObject* wall = nullptr;
    h.LoadScene("t", [&] {
      MakeGround();
      shelf = MakeBox("Shelf", Vector3(0, 2, 0), Vector3(2, 0.2f, 2));
      rb = MakeBody(MakeBox("Box", Vector3(0, 2.6f, 0)));
      far = MakeBody(MakeBox("FarBox", Vector3(10, 0.5f, 10)));
      wall = MakeBox("Wall", Vector3(-10, 1, -10), Vector3(1, 2, 1));
    });
    StepFixed(h, 100);
    // Both bodies must really be asleep here, otherwise the checks at the end would prove nothing
    // about waking.
    ASSERT_TRUE(rb->IsSleeping());
    ASSERT_TRUE(far->IsSleeping());
    switch (change) {
      // Lowering the shelf by 0.8 puts its top at 1.3, so the box comes to rest near 1.8. In the
      // other cases it falls to the ground at 0.5, and one limit of 2.0 fits all four.
      case Change::Lower: shelf->transform()->SetPosition(Vector3(0, 1.2f, 0)); break;
      case Change::Slide: shelf->transform()->SetPosition(Vector3(5, 2, 0)); break;
      case Change::Disable: shelf->GetComponent<BoxCollider>()->SetEnabled(false); break;
      case Change::Destroy: engine::Destroy(shelf); break;
    }
    // The wall is a static that touches neither body; moving it in the same frame must not disturb
    // the far box.
    wall->transform()->SetPosition(Vector3(-12, 1, -10));
    StepFixed(h, 60);
    EXPECT_LT(rb->position().y, 2.0f);
    EXPECT_TRUE(far->IsSleeping());
  }
}
