/*
 * Checks which contact callbacks reach which behaviours, how often and in what order. Each test
 * builds a scene with recorders on the objects of interest, runs a fixed number of physics steps
 * and reads the recorders' counts or logs. The later tests disturb a contact while it lasts, by
 * disabling a collider inside a callback, destroying an object, swapping a behaviour or turning a
 * solid into a trigger. What counts there is that the contact is still carried on or closed
 * properly.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "PhysicsScene.h"
#include "engine/core/Objects.h"
#include "engine/physics/Physics.h"

using namespace engine;
using namespace physics_test;

namespace {

// Moves a kinematic body along +x each physics step.
struct KinematicMover : Behaviour {
  Rigidbody* body = nullptr;
  float speed = 5;
  // At 5 m/s and 0.02 s a step this is 0.1 m each time, the same pace as the dynamic mover's.
  void FixedUpdate() override { body->MovePosition(body->position() + Vector3(speed * Time::fixedDeltaTime(), 0, 0)); }
};

// The first two kinds pass through a trigger zone, driven by velocity or by set positions. The
// third swaps the roles: the mover is the trigger and the zone is solid.
enum class MoverKind { Dynamic, Kinematic, KinematicTriggerIntoSolid };

struct TriggerCase {
  const char* name;
  MoverKind kind;
};
// Failing cases and the test list name the case, not its bytes.
void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.name; }

class TriggerPassThrough : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(TriggerPassThrough, RaisesOneEnterThenStaysThenOneExitOnBothSides) {
  testing_support::EngineHarness h;
  Recorder* zoneLog = nullptr;
  Recorder* moverLog = nullptr;
  const MoverKind kind = GetParam().kind;
  h.LoadScene("t", [&] {
    GameObject* zone = MakeBox("Zone", Vector3(0, 0, 0), Vector3(1, 1, 1));
    // In each case exactly one of zone and mover is a trigger, which is enough for the pair to
    // overlap instead of collide.
    zone->GetComponent<BoxCollider>()->SetIsTrigger(kind != MoverKind::KinematicTriggerIntoSolid);
    zoneLog = zone->AddComponent<Recorder>();
    GameObject* mover = GameObject::Create("Mover");
    mover->transform()->SetPosition(Vector3(-3, 0, 0));
    auto* sphere = mover->AddComponent<SphereCollider>();
    sphere->SetRadius(0.25f);
    sphere->SetIsTrigger(kind == MoverKind::KinematicTriggerIntoSolid);
    Rigidbody* rb = MakeBody(mover);
    // The mover needs 0.45 s to reach the zone and would have dropped about 1 m by then, passing
    // underneath.
    rb->SetUseGravity(false);
    if (kind == MoverKind::Dynamic) {
      rb->SetVelocity(Vector3(5, 0, 0));
    } else {
      rb->SetIsKinematic(true);
      // FixedUpdate uses the body without a check, so it is set here, before the first physics
      // step.
      mover->AddComponent<KinematicMover>()->body = rb;
    }
    moverLog = mover->AddComponent<Recorder>();
  });
  StepFixed(h, 100);  // 2 s at 5 m/s: from x = -3 to x = 7
  for (Recorder* r : {zoneLog, moverLog}) {
    EXPECT_EQ(r->triggerEnter, 1);
    EXPECT_EQ(r->triggerExit, 1);
    // Inside for about (1 + 0.5) m / 5 m/s = 0.3 s: some 15 steps.
    EXPECT_GT(r->triggerStay, 8);
    EXPECT_LT(r->triggerStay, 20);
    // A pair with a trigger in it must not be reported as a collision as well.
    EXPECT_EQ(r->collisionEnter, 0);
  }
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Movers, TriggerPassThrough,
                         ::testing::Values(TriggerCase{"Dynamic", MoverKind::Dynamic},
                                           TriggerCase{"KinematicThroughStaticTrigger", MoverKind::Kinematic},
                                           TriggerCase{"KinematicTriggerThroughStaticSolid",
                                                       MoverKind::KinematicTriggerIntoSolid}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CollisionCallbacks, DroppedBoxEntersOnceWithGroundContactAndImpactVelocity) {
  testing_support::EngineHarness h;
  Recorder* boxLog = nullptr;
  Rigidbody* rb = nullptr;
  h.LoadScene("t", [&] {
    MakeGround();
    GameObject* box = MakeBox("Box", Vector3(0, 3, 0));
    rb = MakeBody(box);
    boxLog = box->AddComponent<Recorder>();
  });
  // Three seconds: about 0.7 s to fall, the rest for the box to settle and go to sleep.
  StepFixed(h, 150);
  EXPECT_EQ(boxLog->collisionEnter, 1);
  // Coming to rest and falling asleep do not end the contact.
  EXPECT_EQ(boxLog->collisionExit, 0);
  EXPECT_GT(boxLog->collisionStay, 0);
  ASSERT_FALSE(boxLog->enterContacts.empty());
  for (const ContactPoint& c : boxLog->enterContacts) {
    EXPECT_NEAR(c.point.y, 0.0f, 0.05f);
    EXPECT_NEAR(c.normal.y, 1.0f, 1e-3f);  // from the ground towards the box
    EXPECT_EQ(c.otherCollider->gameObject()->name, "Ground");
  }
  // A 2.5 m fall: sqrt(2 g h) = 7.0 m/s, the ground moving up relative to the box.
  EXPECT_NEAR(boxLog->enterRelativeVelocity.y, 7.0f, 0.3f);
  EXPECT_NEAR(rb->position().y, 0.5f, 0.02f);
  EXPECT_TRUE(rb->IsSleeping());
  EXPECT_EQ(rb->velocity(), Vector3(0));
}

TEST(CollisionCallbacks, ReachBehavioursOfTheBodyObjectWhenTheColliderIsAChild) {
  testing_support::EngineHarness h;
  Recorder* parentLog = nullptr;
  Recorder* childLog = nullptr;
  h.LoadScene("t", [&] {
    MakeGround();
    GameObject* root = GameObject::Create("Root");
    root->transform()->SetPosition(Vector3(0, 2, 0));
    MakeBody(root);
    parentLog = root->AddComponent<Recorder>();
    // Placed at the root's position before it is parented, so body and collider share a centre and
    // rest at half the box's height.
    GameObject* child = MakeBox("Child", Vector3(0, 2, 0));
    child->transform()->SetParent(root->transform());
    childLog = child->AddComponent<Recorder>();
  });
  StepFixed(h, 100);
  // One contact is told to both objects, the one with the body and the one with the collider.
  EXPECT_EQ(parentLog->collisionEnter, 1);
  EXPECT_EQ(childLog->collisionEnter, 1);
  // Ground, root and child: the physics adds no objects of its own to the scene.
  EXPECT_EQ(h.context().objects().size(), 3u);
  EXPECT_NEAR(parentLog->transform()->position().y, 0.5f, 0.02f);
}

TEST(CollisionCallbacks, ColliderDisabledInsideItsEnterRaisesItsExitAndNothingMore) {
  testing_support::EngineHarness h;
  Recorder* zoneLog = nullptr;
  Recorder* moverLog = nullptr;
  h.LoadScene("t", [&] {
    GameObject* zone = MakeTriggerZone("Zone", Vector3(0), Vector3(2));
    zoneLog = zone->AddComponent<Recorder>();
    // Switches the mover's collider off from within the zone's callback, before the mover has been
    // told of the same enter.
    zoneLog->whenTriggerEnter = [](Collider& other) { other.SetEnabled(false); };
    GameObject* mover = MakeBox("Mover", Vector3(-2, 0, 0), Vector3(0.5f));
    Rigidbody* rb = MakeBody(mover);
    rb->SetUseGravity(false);
    rb->SetVelocity(Vector3(5, 0, 0));
    moverLog = mover->AddComponent<Recorder>();
  });
  // At 0.1 m a step the mover gets from x = -2 to x = 4, right across the zone, so a stray stay or
  // second enter would have time to show.
  StepFixed(h, 60);
  EXPECT_EQ(zoneLog->log, (std::vector<std::string>{"TriggerEnter Mover", "TriggerExit Mover"}));
  // The mover's own enter is dropped since its collider was already off, but the exit still
  // reaches it.
  EXPECT_EQ(moverLog->log, (std::vector<std::string>{"TriggerExit Zone"}));
  EXPECT_EQ(zoneLog->triggerStay, 0);
}

TEST(CollisionCallbacks, DestroyedObjectInsideTriggerRaisesExitOnTheTrigger) {
  testing_support::EngineHarness h;
  Recorder* zoneLog = nullptr;
  GameObject* mover = nullptr;
  h.LoadScene("t", [&] {
    GameObject* zone = MakeTriggerZone("Zone", Vector3(0), Vector3(2));
    zoneLog = zone->AddComponent<Recorder>();
    mover = MakeBox("Mover", Vector3(0, 0, 0), Vector3(0.5f));
    MakeBody(mover)->SetUseGravity(false);
  });
  // The mover is created inside the zone, and that counts as entering although no edge was
  // crossed.
  StepFixed(h, 5);
  EXPECT_EQ(zoneLog->triggerEnter, 1);
  Destroy(mover);
  StepFixed(h, 5);
  EXPECT_EQ(zoneLog->triggerExit, 1);
  // The exit still names the mover, so its object must be readable while the callback runs even
  // though it has been destroyed.
  EXPECT_EQ(zoneLog->log.back(), "TriggerExit Mover");
}

// The allocator tends to hand the new behaviour the freed one's address: the
// callbacks must still find it.
TEST(CollisionCallbacks, BehaviourSwappedForOneOfTheSameTypeHearsTheRestOfTheContact) {
  testing_support::EngineHarness h;
  GameObject* zone = nullptr;
  h.LoadScene("t", [&] {
    zone = MakeTriggerZone("Zone", Vector3(0), Vector3(2));
    zone->AddComponent<Recorder>();
    GameObject* mover = MakeBox("Mover", Vector3(0, 0, 0), Vector3(0.5f));
    MakeBody(mover)->SetUseGravity(false);
  });
  StepFixed(h, 5);
  ASSERT_EQ(zone->GetComponent<Recorder>()->triggerEnter, 1);
  // Destroyed at once, so that the memory is free again before the next behaviour is created.
  DestroyImmediate(zone->GetComponent<Recorder>());
  Recorder* fresh = zone->AddComponent<Recorder>();
  StepFixed(h, 5);
  // The new recorder starts counting at zero, so any stay it has came after the swap, from a
  // contact that began before it existed.
  EXPECT_GT(fresh->triggerStay, 0);
}

TEST(CollisionCallbacks, TriggerSwitchedOnAtRunTimeLetsTheBoxFallThrough) {
  testing_support::EngineHarness h;
  BoxCollider* ground = nullptr;
  Recorder* groundLog = nullptr;
  Rigidbody* rb = nullptr;
  h.LoadScene("t", [&] {
    ground = MakeGround()->GetComponent<BoxCollider>();
    groundLog = ground->gameObject()->AddComponent<Recorder>();
    rb = MakeBody(MakeBox("Box", Vector3(0, 0.5f, 0)));
  });
  StepFixed(h, 50);
  EXPECT_NEAR(rb->position().y, 0.5f, 0.02f);
  ground->SetIsTrigger(true);
  // A box at rest may be asleep, and would then not notice that the ground no longer holds it.
  rb->WakeUp();
  StepFixed(h, 50);
  // One second of free fall is about 4.9 m, from 0.5 down to roughly -4.4, well past this limit.
  EXPECT_LT(rb->position().y, -2.0f);
  // Changing the kind of contact closes the collision before the trigger opens, and the trigger
  // closes in turn once the box has dropped out below.
  EXPECT_EQ(groundLog->log,
            (std::vector<std::string>{"CollisionEnter Box", "CollisionExit Box", "TriggerEnter Box", "TriggerExit Box"}));
}

}  // namespace
