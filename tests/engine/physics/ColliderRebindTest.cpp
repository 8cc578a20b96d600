/*
 * Checks that a collider belongs to whichever rigidbody is above it in the transform hierarchy,
 * also when that changes while physics is running. Each test steps first so that the collider is
 * bound to one body, then reparents it and steps again. The outcome is checked both in the links
 * between body and collider and in the simulation itself, through positions, ray hits and
 * contacts.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsScene.h"
#include "engine/physics/Physics.h"

using namespace engine;
using namespace physics_test;

namespace {

// Compares addresses, so it finds this very collider and not merely a similar one.
bool Holds(const Rigidbody& body, const Collider& c) {
  return std::find(body.colliders().begin(), body.colliders().end(), &c) != body.colliders().end();
}

// A collider taken out from under its body stays where its transform is, as a
// static, however the old body moves afterwards.
TEST(ColliderRebind, AColliderReparentedAwayFromItsBodyStaysBehindAsAStatic) {
  testing_support::EngineHarness h;
  Rigidbody* body = nullptr;
  BoxCollider* box = nullptr;
  h.LoadScene("t", [&] {
    GameObject* holder = GameObject::Create("Body");
    body = MakeBody(holder);
    // Kinematic, so gravity leaves the body where it is until the test moves it.
    body->SetIsKinematic(true);
    GameObject* probe = MakeBox("Probe", Vector3(0));
    probe->transform()->SetParent(holder->transform());
    box = probe->GetComponent<BoxCollider>();
  });
  // Binds the collider to the body first, or the reparenting would have nothing to undo.
  StepFixed(h, 2);
  ASSERT_EQ(box->attachedRigidbody(), body);
  box->transform()->SetParent(nullptr);
  EXPECT_EQ(box->attachedRigidbody(), nullptr) << "the body above it is what counts, at once";
  // Moves the old body 5 m aside, so a shape still tied to it would be met by the second ray
  // below, at x = 5.
  body->SetPosition(Vector3(5, 0, 0));
  StepFixed(h, 5);
  EXPECT_EQ(box->transform()->position().x, 0.0f);
  EXPECT_FALSE(Holds(*body, *box));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 5, 0), Vector3(0, -1, 0), hit, 10));
  EXPECT_EQ(hit.collider, box) << "its shape is where its transform is";
  EXPECT_FALSE(Physics::Raycast(Vector3(5, 5, 0), Vector3(0, -1, 0), 10)) << "and not with the old body";
}

// Moved from one body to another at run time, the collider becomes part of the
// new body: it falls with it, and the new body's behaviours hear its contacts.
TEST(ColliderRebind, AColliderMovedBetweenBodiesAtRunTimeRidesAndReportsWithTheNewOne) {
  testing_support::EngineHarness h;
  Rigidbody *from = nullptr, *to = nullptr;
  Recorder *fromLog = nullptr, *toLog = nullptr, *groundLog = nullptr;
  GameObject* part = nullptr;
  h.LoadScene("t", [&] {
    groundLog = MakeGround()->AddComponent<Recorder>();
    GameObject* a = GameObject::Create("From");
    a->transform()->SetPosition(Vector3(-3, 3, 0));
    from = MakeBody(a);
    from->SetIsKinematic(true);
    fromLog = a->AddComponent<Recorder>();
    part = MakeBox("Part", Vector3(-3, 3, 0), Vector3(0.5f));
    part->transform()->SetParent(a->transform());
    GameObject* b = GameObject::Create("To");
    b->transform()->SetPosition(Vector3(3, 3, 0));
    to = MakeBody(b);
    // Held in place until it has its collider, or it would already be falling while the scene
    // settles.
    to->SetUseGravity(false);
    toLog = b->AddComponent<Recorder>();
  });
  StepFixed(h, 3);
  ASSERT_TRUE(Holds(*from, *part->GetComponent<BoxCollider>()));
  part->transform()->SetParent(to->transform(), false);
  // Puts the part's centre on the body's origin, so the body comes to rest at half the box's 0.5
  // m, y = 0.25.
  part->transform()->SetLocalPosition(Vector3(0));
  to->SetUseGravity(true);
  // The fall of 2.75 m takes about 0.75 s; 120 steps of 0.02 s leave time to settle.
  StepFixed(h, 120);
  auto* box = part->GetComponent<BoxCollider>();
  EXPECT_EQ(box->attachedRigidbody(), to);
  EXPECT_TRUE(Holds(*to, *box));
  EXPECT_TRUE(from->colliders().empty());
  EXPECT_NEAR(to->position().y, 0.25f, 0.02f) << "the new body rests on the collider it took";
  EXPECT_EQ(toLog->log, (std::vector<std::string>{"CollisionEnter Ground"}));
  EXPECT_TRUE(fromLog->log.empty());
  // The ground is told the name of the collider's own object, "Part", and not that of the body,
  // "To".
  EXPECT_EQ(groundLog->log, (std::vector<std::string>{"CollisionEnter Part"}));
}

}  // namespace
