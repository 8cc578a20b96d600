/*
 * Checks what physics queries report and which colliders they leave out, by trigger handling,
 * layer mask or distance. The raycast tests share one row of boxes on the x axis and query it
 * right after loading, without stepping. The shape test compares bounds with hand-computed values
 * and then resizes a live collider. The layer tests do step the simulation, because a layer rule
 * shows only in whether a box lands or falls through.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "PhysicsScene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

using namespace engine;
using namespace physics_test;

namespace {

// Three unit boxes in a row along x: the trigger spans 1 to 2, the near box 2.5 to 3.5 and the far
// box 5.5 to 6.5. A ray from the origin therefore meets them at distances 1, 2.5 and 5.5, which
// the tests below rely on.
class RaycastScene : public ::testing::Test {
 protected:
  void SetUp() override {
    h.LoadScene("t", [&] {
      trigger = MakeBox("Trigger", Vector3(1.5f, 0, 0))->GetComponent<BoxCollider>();
      trigger->SetIsTrigger(true);
      nearBox = MakeBox("Near", Vector3(3, 0, 0), Vector3(1), Layers::Box)->GetComponent<BoxCollider>();
      body = MakeBody(nearBox->gameObject());
      body->SetUseGravity(false);
      farBox = MakeBox("Far", Vector3(6, 0, 0))->GetComponent<BoxCollider>();
    });
  }
  testing_support::EngineHarness h;
  BoxCollider* trigger = nullptr;
  BoxCollider* nearBox = nullptr;
  BoxCollider* farBox = nullptr;
  Rigidbody* body = nullptr;
};

TEST_F(RaycastScene, HitsTheNearestAndSkipsTriggersWhenAsked) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(1, 0, 0), hit, 100, Physics::AllLayers,
                               QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider, nearBox);
  EXPECT_EQ(hit.rigidbody(), body);
  EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
  EXPECT_NEAR(hit.point.x, 2.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);

  ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(1, 0, 0), hit, 100, Physics::AllLayers,
                               QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.collider, trigger);
  EXPECT_NEAR(hit.distance, 1.0f, 1e-3f);

  // The next ray passes no trigger argument, so this global setting decides, and the ray goes
  // through the trigger to the near box.
  Physics::SetQueriesHitTriggers(false);
  ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(1, 0, 0), hit));
  EXPECT_EQ(hit.collider, nearBox);
}

TEST_F(RaycastScene, MaskAndDistanceLimitTheHits) {
  RaycastHit hit;
  // The inverted mask lets through everything but the Box layer, so the ray passes the near box
  // and stops at the far one.
  ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(1, 0, 0), hit, 100, ~LayerMask::Of(Layers::Box).value,
                               QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider, farBox);
  // A reach of 2.4 ends 0.1 short of the near box's face at 2.5. In the next check a direction of
  // zero length gives no hit instead of an error.
  EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(1, 0, 0), 2.4f, Physics::AllLayers, QueryTriggerInteraction::Ignore));
  EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0), hit));
}

TEST_F(RaycastScene, RaycastAllReturnsEachColliderNearestFirst) {
  auto hits = Physics::RaycastAll(Vector3(0), Vector3(1, 0, 0), 100, Physics::AllLayers, QueryTriggerInteraction::Collide);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider, trigger);
  EXPECT_EQ(hits[1].collider, nearBox);
  EXPECT_EQ(hits[2].collider, farBox);
  EXPECT_NEAR(hits[2].distance, 5.5f, 1e-3f);
}

TEST_F(RaycastScene, SphereCastAndOverlaps) {
  RaycastHit hit;
  // The box's top edge at y = 0.5 lies 0.4 below the sphere's centre, so contact comes sqrt(0.5² -
  // 0.4²) = 0.3 before x = 2.5.
  ASSERT_TRUE(Physics::SphereCast(Vector3(0, 0.9f, 0), 0.5f, Vector3(1, 0, 0), hit, 100, Physics::AllLayers,
                                  QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider, nearBox);
  // The sphere's lowest 0.1 m meets the box's top edge at x = 2.5 when its centre is 0.3 m short.
  EXPECT_NEAR(hit.distance, 2.2f, 0.04f);

  // The sphere covers x 2.4 to 3.6, clear of the trigger's end at 2 and the far box's start at
  // 5.5.
  auto around = Physics::OverlapSphere(Vector3(3, 0, 0), 0.6f);
  ASSERT_EQ(around.size(), 1u);
  EXPECT_EQ(around[0], nearBox);
  // The size argument is in half extents: 3.2 around x = 3 covers -0.2 to 6.2 and so reaches all
  // three boxes. The vector comparison also fixes the order of the result.
  auto span = Physics::OverlapBox(Vector3(3, 0, 0), Vector3(3.2f, 0.2f, 0.2f), Quaternion(1, 0, 0, 0),
                                  Physics::AllLayers, QueryTriggerInteraction::Collide);
  EXPECT_EQ(span, (std::vector<Collider*>{trigger, nearBox, farBox}));
  EXPECT_TRUE(Physics::OverlapSphere(Vector3(0, 5, 0), 1).empty());
}

TEST(ColliderShapes, BoundsAreExactAndFollowSizeChanges) {
  testing_support::EngineHarness h;
  BoxCollider* box = nullptr;
  CapsuleCollider* capsule = nullptr;
  MeshCollider* mesh = nullptr;
  h.LoadScene("t", [&] {
    box = MakeBox("Box", Vector3(1, 2, 3), Vector3(2, 1, 1))->GetComponent<BoxCollider>();
    box->transform()->SetRotation(Euler(0, 90, 0));
    GameObject* cap = GameObject::Create("Capsule");
    cap->transform()->SetPosition(Vector3(10, 0, 0));
    capsule = cap->AddComponent<CapsuleCollider>();
    GameObject* ramp = GameObject::Create("Ramp");
    ramp->transform()->SetPosition(Vector3(-10, 0, 0));
    ramp->transform()->SetLocalScale(Vector3(2, 1, 1));
    mesh = ramp->AddComponent<MeshCollider>();
    // A tetrahedron with one corner at the local origin. The x scale of 2 stretches it from world
    // x -10 to -8.
    mesh->SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {0, 1, 2, 0, 2, 3, 0, 3, 1, 1, 3, 2});
  });
  Bounds b = box->bounds();
  EXPECT_NEAR(b.center.x, 1, 1e-5f);
  EXPECT_NEAR(b.extents.x, 0.5f, 1e-5f);
  EXPECT_NEAR(b.extents.z, 1.0f, 1e-5f);
  Bounds c = capsule->bounds();
  EXPECT_NEAR(c.extents.y, 1.0f, 1e-5f);
  EXPECT_NEAR(c.extents.x, 0.5f, 1e-5f);
  Bounds m = mesh->bounds();
  EXPECT_NEAR(m.min().x, -10.0f, 1e-5f);
  EXPECT_NEAR(m.max().x, -8.0f, 1e-5f);
  RaycastHit hit;
  // This ray comes down at local x 0.25 and z 0.25, inside the slanted face, which it meets at y =
  // 0.5.
  ASSERT_TRUE(Physics::Raycast(Vector3(-9.5f, 5, 0.25f), Vector3(0, -1, 0), hit));
  EXPECT_EQ(hit.collider, mesh);

  // A conveyor stretches its box collider at run time.
  box->SetCenter(Vector3(0, 0, 2));
  // The centre offset of 2 puts the middle at world x 3, and half the new length adds 2.5 on
  // either side.
  box->SetSize(Vector3(2, 1, 5));
  // Turned a quarter about y, its local z runs along world x: it now spans x 0.5 to 5.5.
  ASSERT_TRUE(Physics::Raycast(Vector3(8, 2, 3), Vector3(-1, 0, 0), hit));
  EXPECT_EQ(hit.collider, box);
  EXPECT_NEAR(hit.point.x, 5.5f, 1e-3f);
  EXPECT_NEAR(box->ClosestPoint(Vector3(1, 10, 3)).y, 2.5f, 1e-4f);
}

struct LayerCase {
  const char* name;
  bool ignore;
  float expectedY;
};
// Failing cases and the test list name the case, not its bytes.
void PrintTo(const LayerCase& c, std::ostream* os) { *os << c.name; }

class LayerMatrix : public ::testing::TestWithParam<LayerCase> {};

TEST_P(LayerMatrix, DecidesWhetherTheBoxLandsOnTheGround) {
  testing_support::EngineHarness h;
  Rigidbody* rb = nullptr;
  Physics::IgnoreLayerCollision(Layers::Box, Layers::Ground, GetParam().ignore);
  // Read back with the layers swapped, since the rule has to hold in both orders.
  EXPECT_EQ(Physics::GetIgnoreLayerCollision(Layers::Ground, Layers::Box), GetParam().ignore);
  h.LoadScene("t", [&] {
    MakeGround();
    rb = MakeBody(MakeBox("Box", Vector3(0, 1, 0), Vector3(1), Layers::Box));
  });
  StepFixed(h, 60);
  // After 1.2 s a box that ignores the ground has fallen about 7 m, to near y = -6, hence the wide
  // tolerance around -5. A landed box must rest at 0.5 within 2 cm.
  EXPECT_NEAR(rb->position().y, GetParam().expectedY, GetParam().ignore ? 2.0f : 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Cases, LayerMatrix,
                         ::testing::Values(LayerCase{"Collide", false, 0.5f}, LayerCase{"Ignore", true, -5.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LayerMatrix, LayerChangeAtRunTimeAppliesTheNewMask) {
  testing_support::EngineHarness h;
  Rigidbody* rb = nullptr;
  Physics::IgnoreLayerCollision(Layers::Debris, Layers::Ground, true);
  h.LoadScene("t", [&] {
    MakeGround();
    rb = MakeBody(MakeBox("Box", Vector3(0, 0.6f, 0), Vector3(1), Layers::Box));
  });
  StepFixed(h, 60);
  // The box must be asleep first, so that the layer change itself has to wake it and drop its
  // contact with the ground.
  ASSERT_TRUE(rb->IsSleeping());
  EXPECT_NEAR(rb->position().y, 0.5f, 0.02f);
  rb->gameObject()->SetLayer(Layers::Debris);
  StepFixed(h, 60);
  EXPECT_LT(rb->position().y, -2.0f);
}

}  // namespace
