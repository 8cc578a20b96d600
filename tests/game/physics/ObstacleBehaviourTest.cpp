/*
 * Places obstacles on the track of a booted game and checks how conveyor, trampoline, rocket, mine
 * and drone treat the bodies that reach them. Some tests let a crate run into the obstacle through
 * the physics; others call its trigger handler directly on a crate kept apart, so that the change
 * in velocity can be compared exactly. A crate made without a layer plays the thrown box, while
 * one on the Default layer stands for any other body. Strengths that depend on upgrades are read
 * from the upgrade table, so Boot has to come first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rope/ParticleRope.h"
#include "engine/rope/RopeSolver.h"
#include "game/audio/Sounds.h"
#include "game/content/ObstaclePrefabs.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/TransformExtensions.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/core/UpgradesData.h"
#include "game/physics/Conveyor.h"
#include "game/physics/Drone.h"
#include "game/physics/CraneLauncher.h"
#include "game/physics/Mine.h"
#include "game/physics/ObstacleTestSupport.h"
#include "game/physics/Rocket.h"
#include "game/physics/Trampoline.h"
#include "game/publishing/Kelvora.h"

using namespace game;
using namespace game::content;
using obstacle_test::Crate;
using obstacle_test::Place;
using obstacle_test::TrackX;
using testing_support::GameHarness;

namespace {

// Goes through SceneRefs, so the game must be booted before this is called.
float Upgrade(UpgradeType type) { return SceneRefs::upgradesData()->GetCurrentValue(type); }

void ExpectNear(const engine::Vector3& a, const engine::Vector3& b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// The handlers take a reference, so the body passed in must have a collider.
engine::Collider& ColliderOf(engine::Rigidbody* body) { return *body->GetComponent<engine::Collider>(); }

}  // namespace

// ---- conveyor ----------------------------------------------------------------

TEST(Conveyor, CarriesABoxAlongAndSparksWhileItRides) {
  GameHarness h;
  obstacle_test::Boot(h);
  const float x = TrackX(30);
  auto* conveyor = Place<Conveyor>(kConveyorPrefab, x);
  ASSERT_NE(conveyor, nullptr);
  engine::Rigidbody* crate = Crate({x + 0.8f, 0.6f, 0});
  h.Step(6);
  // Six frames are a tenth of a second, in which the crate has to get from x + 0.8 to beyond x +
  // 1.2.
  EXPECT_GT(crate->position().x, x + 1.2f);
  EXPECT_GT(crate->velocity().x, 0.5f);
  EXPECT_TRUE(conveyor->sparksLeft->isEmitting());
  EXPECT_TRUE(conveyor->sparksRight->isEmitting());
  // Off the far end the sparks stop.
  const auto* belt = conveyor->GetComponent<engine::BoxCollider>();
  // The far end is the trigger's centre plus half its length, measured from the conveyor's
  // position.
  const float end = x + belt->center().x + belt->size().x * 0.5f;
  ASSERT_TRUE(h.StepUntil([&] { return crate->position().x > end + 0.6f; }, 300)) << crate->position().x - end;
  // The sparks get two more frames to stop after the crate has left.
  h.Step(2);
  EXPECT_FALSE(conveyor->sparksLeft->isEmitting());
}

TEST(Conveyor, BeltTextureRunsForwardAndKeepsItsTiling) {
  GameHarness h;
  obstacle_test::Boot(h);
  auto* conveyor = Place<Conveyor>(kConveyorPrefab, TrackX(30));
  engine::Material* belt = conveyor->beltRenderer->material();
  // The belt runs a little before the first reading, so both offsets come from a moving belt.
  h.Step(2);
  const engine::Vector2 tiling = belt->mainTextureScale();
  const float before = belt->mainTextureOffset().y;
  h.Step(30);
  // 30 frames are half a second, and 1.2 * 0.5 = 0.6. The sign is negative because the offset runs
  // down while the belt runs forward.
  EXPECT_NEAR(belt->mainTextureOffset().y - before, -0.6f, 0.05f) << "1.2 a second, against the texture's v";
  EXPECT_EQ(belt->mainTextureScale(), tiling);
}

TEST(Conveyor, OtherBodiesRideAtHalfTheBeltSpeed) {
  GameHarness h;
  obstacle_test::Boot(h);
  const float x = TrackX(30);
  auto* conveyor = Place<Conveyor>(kConveyorPrefab, x);
  // How far the belt moves the box in one physics step; a body on another layer moves half of
  // this.
  const float step = conveyor->speed * engine::Time::fixedDeltaTime();
  for (int layer : {engine::Layers::Box, engine::Layers::Default}) {
    // The crate hangs at height 3 and no frame is stepped, so the single handler call is all that
    // moves it.
    engine::Rigidbody* crate = Crate({x + 1, 3, 0}, layer);
    crate->SetVelocity({0, 0, 0});
    const float before = crate->position().x;
    conveyor->OnTriggerStay(ColliderOf(crate));
    EXPECT_NEAR(crate->position().x - before, layer == engine::Layers::Box ? step : step * 0.5f, 1e-4f);
    // The push: the world's right axis plus the belt's move times the force, as an impulse.
    const float push = 1 + (layer == engine::Layers::Box ? step : step * 0.5f) * conveyor->boxMoveForce;
    // An impulse is divided by the mass, so a crate twice as heavy gains half the speed.
    EXPECT_NEAR(crate->velocity().x, push / crate->mass(), 1e-4f);
    engine::Destroy(crate->gameObject());
  }
}

// The belt gives its push to a heavy box too: a box set down on it anywhere comes
// to rest clear of the conveyor's own reach, where build mode has room for the
// smallest outline, and not just past the belt's end inside that reach.
TEST(Conveyor, ABoxSetDownOnTheBeltComesToRestClearOfTheConveyorsReach) {
  constexpr float kBoxSize = 1.2f, kBoxMass = 5;  // the thrown box's
  // Each start gets its own game, so a box left by one run cannot stop the next.
  for (float at : {0.5f, 1.5f, 2.5f}) {
    GameHarness h;
    LevelController* level = obstacle_test::Boot(h);
    TransformExtensions::DestroyChildren(level->obstacles.get());  // nothing of the track in the way
    h.Step();
    const float x = TrackX(40);
    auto* conveyor = Place<Conveyor>(kConveyorPrefab, x);
    h.Step();
    const engine::Vector2 reach = conveyor->GetXBoundsMinMax();
    // The centre starts at 1.2 and half the box is 0.6, so it drops 0.6 onto anything at ground
    // level.
    engine::Rigidbody* box = Crate({x + at, kBoxSize, 0}, engine::Layers::Box, kBoxMass);
    box->GetComponent<engine::BoxCollider>()->SetSize(engine::Vector3(kBoxSize));
    float last = -1;
    int still = 0;
    // At rest means 60 frames in a row that each move less than 0.002; one longer move starts the
    // count again. The cap of 1200 frames is 20 seconds, after which the check below fails.
    for (int i = 0; i < 60 * 20 && still < 60; ++i) {
      h.Step();
      still = std::fabs(box->position().x - last) < 0.002f ? still + 1 : 0;
      last = box->position().x;
    }
    ASSERT_GE(still, 60) << at;
    // The mine's outline is the smallest a hologram shows: 2 units, half of it either side.
    const engine::Vector2 hologram{last - 1, last + 1};
    EXPECT_FALSE(Spawnable::ExtentsIntersect(reach, hologram, Kelvora::remoteConfig().spawn_overlap_threshold)) << "set down at +" << at << ", rests at +"
                                                                  << last - x << ", reach to +" << reach.y - x;
  }
}

TEST(Conveyor, GrowsToTheLongestBoughtLengthThatLeavesTheNextObstacleOutside) {
  GameHarness h;
  obstacle_test::Boot(h);
  UpgradesData* table = SceneRefs::upgradesData();
  ASSERT_TRUE(table->HasUpgrade(UpgradeType::ConveyorLength));
  // The save owns the longest step in each row, so a shorter conveyor can only come from the room
  // the mine leaves.
  GameManager::saveData()->upgrades.upgrade_levels[UpgradeType::ConveyorLength] = 5;
  const float full = table->GetValue(UpgradeType::ConveyorLength, 5);

  // With the mine 30 units off the conveyor takes step 5. At 5.5 it has to make do with step 1, at
  // 5 with step 0, and at 4 even step 0 would reach the mine.
  struct Case {
    float mineOffset;  // where the next obstacle stands, from the conveyor
    int level;         // the step the conveyor ends at; -1 keeps the template's shape
  } cases[] = {{30, 5}, {5.5f, 1}, {5, 0}, {4, -1}};
  float x = TrackX(20);
  for (const Case& c : cases) {
    // Moves on by 40 for each row, so the new conveyor starts clear of the obstacles of the rows
    // before.
    x += 40;
    // The mine goes down first because the conveyor settles its length as it is placed; its shape
    // is read below without another step.
    Place(kMinePrefab, x + c.mineOffset);
    auto* conveyor = Place<Conveyor>(kConveyorPrefab, x);
    auto* frame = conveyor->GetFrameTransform()->GetComponent<engine::SpriteRenderer>();
    auto* trigger = conveyor->GetComponent<engine::BoxCollider>();
    if (c.level < 0) {
      // The template's own frame width, kept when no step fits. There is no table value to compare
      // the other parts with, so the row ends here.
      EXPECT_FLOAT_EQ(frame->size.x, 1.25f) << c.mineOffset;
      continue;
    }
    // One table value sets every part: frame, trigger, belt shape and sparks each read their own
    // range at `f`. They have to agree, or the belt that is seen and the trigger that carries the
    // box would end in different places. The blend shape counts in percent, so an `f` of 0.4 would
    // give 40.
    const float f = table->GetValue(UpgradeType::ConveyorLength, c.level);
    EXPECT_FLOAT_EQ(frame->size.x, Conveyor::At(conveyor->frameWidthRange, f)) << c.mineOffset;
    EXPECT_FLOAT_EQ(frame->transform()->localPosition().x, Conveyor::At(conveyor->frameOffsetRange, f));
    EXPECT_FLOAT_EQ(trigger->size().x, Conveyor::At(conveyor->colliderSizeRange, f));
    EXPECT_FLOAT_EQ(trigger->center().x, Conveyor::At(conveyor->colliderCenterRange, f));
    EXPECT_FLOAT_EQ(conveyor->beltRenderer->GetBlendShapeWeight(0), f * 100);
    EXPECT_FLOAT_EQ(conveyor->sparksHolder->localPosition().x, Conveyor::At(conveyor->sparksOffsetRange, f));
    if (c.level == 5) {
      EXPECT_FLOAT_EQ(f, full);
    }
  }
}

TEST(Conveyor, ASavedConveyorPlacedAfterItIsMadeFitsWhereItStands) {
  GameHarness h;
  obstacle_test::Boot(h);
  // Owning step 5 is not enough here: the mine stands 5 units ahead, which leaves room for step 0
  // alone.
  GameManager::saveData()->upgrades.upgrade_levels[UpgradeType::ConveyorLength] = 5;
  const float x = TrackX(40);
  Place(kMinePrefab, x + 5);
  // Made at the holder's origin (far from the mine) and moved next to the mine
  // afterwards, as the level rebuilds the saved obstacles.
  engine::GameObject* go = engine::Instantiate(*engine::Prefab::Find(kConveyorPrefab), obstacle_test::Holder());
  go->transform()->SetPosition({x, 0, 0});
  // The fitting takes place in this step, once the conveyor is at its final position. Fitted at
  // the holder's origin, it would have found no mine in the way.
  h.Step();
  auto* conveyor = go->GetComponent<Conveyor>();
  const float f = SceneRefs::upgradesData()->GetValue(UpgradeType::ConveyorLength, 0);
  EXPECT_FLOAT_EQ(conveyor->GetFrameTransform()->GetComponent<engine::SpriteRenderer>()->size.x,
                  Conveyor::At(conveyor->frameWidthRange, f));
}

// ---- trampoline ----------------------------------------------------------------

TEST(Trampoline, BouncesHarderTheSlowerTheArrival) {
  // The boost falls in a straight line from 11 at speed 1 to 1 at speed 30 and stays flat outside
  // that range. Halfway, 15.5 gets 6, and the sum of 21.5 splits into a quarter forward, 5.375,
  // and three quarters up, 16.125.
  struct Case {
    float speed, boost;
  } cases[] = {{0, 11}, {1, 11}, {15.5f, 6}, {30, 1}, {45, 1}};
  for (const Case& c : cases)
    ExpectNear(Trampoline::BounceVelocity(c.speed), {0.25f * (c.speed + c.boost), 0.75f * (c.speed + c.boost), 0});
}

TEST(Trampoline, AnyBodyEnteringLeavesUpAndForwardWithNoSidewaysSpeed) {
  GameHarness h;
  obstacle_test::Boot(h);
  const float x = TrackX(30);
  auto* trampoline = Place<Trampoline>(kTrampolinePrefab, x);
  ASSERT_NE(trampoline->animator.get(), nullptr);
  // Made 20 units away, so the trampoline acts on it only through the direct call.
  engine::Rigidbody* crate = Crate({x + 20, 3, 0}, engine::Layers::Default);
  crate->SetVelocity({0, -1, 3});
  trampoline->OnTriggerEnter(ColliderOf(crate));
  // The arrival speed is the length of (0, -1, 3), the root of 10. The bounce replaces the old
  // velocity and does not add to it, so the sideways 3 is gone.
  ExpectNear(crate->velocity(), Trampoline::BounceVelocity(std::sqrt(10.0f)));
  EXPECT_TRUE(trampoline->bounceEffect->isPlaying());

  // Dropped onto it, a box goes back up.
  engine::Rigidbody* box = Crate({x, 2.5f, 0});
  // The weakest bounce, from speed 0, already sends a body up at 0.75 * 11 = 8.25, so passing 5
  // means that the trampoline threw it.
  ASSERT_TRUE(h.StepUntil([&] { return box->velocity().y > 5; }, 120));
  EXPECT_NEAR(box->velocity().z, 0, 1e-3f);
}

// ---- rocket --------------------------------------------------------------------

TEST(Rocket, OnlyTheBoxLightsItAndItTowsTheBoxUntilTheFuelEnds) {
  GameHarness h;
  obstacle_test::Boot(h);
  const float x = TrackX(30);
  auto* rocket = Place<Rocket>(kRocketPrefab, x);
  ASSERT_NE(rocket, nullptr);
  EXPECT_FLOAT_EQ(rocket->fuel, Upgrade(UpgradeType::RocketFuel));
  EXPECT_FALSE(rocket->solver->gameObject()->activeSelf());
  // Set by hand before ignition to make the flight easy to work out: 3 units a second for 5
  // seconds is 15 units.
  rocket->startFlySpeed = 3;
  rocket->fuel = 5;

  // Left on the rocket for 20 frames without lighting it, then removed, with a step for the
  // removal, so that it is not in the way of the box.
  engine::Rigidbody* other = Crate({x, 1, 0}, engine::Layers::Default);
  h.Step(20);
  EXPECT_FALSE(rocket->turnedOn);
  engine::Destroy(other->gameObject());
  h.Step();

  engine::Rigidbody* box = Crate({x + 0.2f, 1.2f, 0});
  ASSERT_TRUE(h.StepUntil([&] { return rocket->turnedOn; }, 30));
  EXPECT_FALSE(rocket->buttonAndRope->activeSelf());
  EXPECT_TRUE(rocket->fuelFire->activeSelf());
  ASSERT_NE(rocket->attachedRope.get(), nullptr);
  h.Step(3);  // the rope takes shape in the next physics step
  EXPECT_GE(rocket->attachedRope->particleCount(), 2);
  // The outline stays on the track.
  engine::Transform* frame = rocket->GetFrameTransform();
  // The frame is moved out of the rocket to the trash bin, so it neither flies along nor goes when
  // the rocket does.
  EXPECT_EQ(frame->parent(), SceneRefs::trashBin().get());

  // The rocket destroys itself when the fuel is out, and this reference then turns false.
  engine::Ref<Rocket> alive = rocket;
  const engine::Vector3 start = rocket->rocket->position();
  engine::Vector3 last = start;
  int frames = 0;
  while (alive && frames < 400) {
    // Read before the step, because the step that ends the flight leaves no rocket to ask. The cap
    // of 400 frames lies well above the 300 that five seconds take.
    last = alive->rocket->position();
    h.Step();
    ++frames;
  }
  EXPECT_FALSE(alive);
  // The fuel is burnt in seconds: 5 seconds are 300 frames, give or take 6.
  EXPECT_NEAR(frames / 60.0f, 5.0f, 0.1f);
  EXPECT_NEAR(engine::Distance(start, last), 15.0f, 0.5f);
  // It flew along its body's up axis, forward and up, and the box came along.
  EXPECT_GT(last.x, start.x + 3);
  EXPECT_GT(last.y, start.y + 3);
  // The box hangs on the rope, so at the end it has to be near the rocket's last position, not
  // back on the track.
  EXPECT_LT(engine::Distance(box->position(), last), 4.0f);
}

TEST(Rocket, WithNoFuelItExplodesRightAfterIgnition) {
  GameHarness h;
  obstacle_test::Boot(h);
  const float x = TrackX(30);
  auto* rocket = Place<Rocket>(kRocketPrefab, x);
  rocket->fuel = 0;
  engine::Ref<Rocket> alive = rocket;
  // Held on its own, because it can't be reached through the rocket once that is gone. It survives
  // by being moved to the trash bin.
  engine::Ref<engine::GameObject> explosion = rocket->explosion;
  Crate({x + 0.2f, 1.2f, 0});
  // With no fuel the rocket may be gone in the same frame it lights, so the condition asks whether
  // it is alive before it reads turnedOn.
  ASSERT_TRUE(h.StepUntil([&] { return !alive || alive->turnedOn; }, 30));
  h.Step();
  EXPECT_FALSE(alive);
  ASSERT_TRUE(explosion);
  EXPECT_TRUE(explosion->activeSelf());
  EXPECT_EQ(explosion->transform()->parent(), SceneRefs::trashBin().get());
}

// ---- mine ----------------------------------------------------------------------

TEST(Mine, TheBoxSetsItOffOnceForTheSamePushAtAnySpeed) {
  GameHarness h;
  obstacle_test::Boot(h);
  const float power = Upgrade(UpgradeType::MinePower);
  // The power is shared equally between forward and up, with nothing sideways.
  ExpectNear(Mine::Push(15), {7.5f, 7.5f, 0});
  const float x = TrackX(30);

  auto* mine = Place<Mine>(kMinePrefab, x);
  ASSERT_NE(mine->mineCollider.get(), nullptr);
  EXPECT_TRUE(mine->mineCollider->isTrigger());
  // Kept 40 units from the mine, so only the direct call can change its velocity.
  engine::Rigidbody* fast = Crate({x + 40, 3, 0});
  fast->SetVelocity({20, -2, 0});
  mine->OnTriggerEnter(ColliderOf(fast));
  // The push is added to the velocity and does not depend on it. With a power of 15, (20, -2, 0)
  // would become (27.5, 5.5, 0).
  ExpectNear(fast->velocity(), engine::Vector3(20, -2, 0) + Mine::Push(power));
  // The mine object stays after the blast; its collider and body renderer are switched off
  // instead, so it can still be asked about below.
  EXPECT_FALSE(mine->mineCollider->enabled());
  EXPECT_FALSE(mine->bodyRenderer->enabled());
  EXPECT_NE(mine->GetFrameTransform()->parent(), mine->transform()->GetChild(0));
  // Spent: a second touch does nothing.
  engine::Rigidbody* again = Crate({x + 50, 3, 0});
  again->SetVelocity({1, 0, 0});
  mine->OnTriggerEnter(ColliderOf(again));
  ExpectNear(again->velocity(), {1, 0, 0});
}

TEST(Mine, OnlyTheBoxSetsItOffOnTheTrack) {
  GameHarness h;
  obstacle_test::Boot(h);
  const float x = TrackX(30);
  auto* mine = Place<Mine>(kMinePrefab, x);
  engine::Rigidbody* other = Crate({x, 1.5f, 0}, engine::Layers::Default);
  // Forty frames give the crate time to fall onto the mine and lie there without setting it off.
  h.Step(40);
  EXPECT_FALSE(mine->spent());
  engine::Destroy(other->gameObject());
  h.Step();
  engine::Rigidbody* box = Crate({x, 1.5f, 0});
  ASSERT_TRUE(h.StepUntil([&] { return mine->spent(); }, 60));
  EXPECT_GT(box->velocity().x, 5);
  // The explosion is made from its prefab, and the copy is found by the "(Clone)" that is added to
  // the name.
  EXPECT_NE(engine::FindGameObject(std::string(kObstacleExplosion) + "(Clone)"), nullptr);
}

// ---- drone ---------------------------------------------------------------------

TEST(Drone, PushFallsFromFullToATinyShareAsTheBoxFliesFaster) {
  // The share falls in a straight line from 1 at speed 1 to 0.025 at speed 35 and is flat beyond
  // both. At 18, halfway, it is 0.5125, so a power of 10 gives (2.05, 3.075).
  struct Case {
    float speed, k;
  } cases[] = {{0, 1}, {1, 1}, {18, 0.5125f}, {35, 0.025f}, {80, 0.025f}};
  for (const Case& c : cases) ExpectNear(Drone::Push(10, c.speed), {4 * c.k, 6 * c.k, 0});
}

TEST(Drone, FollowsTheBoxHeightWithinItsRangeAndHumsOnlyNearby) {
  GameHarness h;
  obstacle_test::Boot(h);
  const float x = TrackX(40);
  auto* drone = Place<Drone>(kDronePrefab, x);
  // The height at which the drone is placed is the bottom of its range; the upgrade sets the top,
  // which the line's second point marks.
  const float low = drone->drone->position().y;
  EXPECT_FLOAT_EQ(drone->heightRange.x, low);
  EXPECT_FLOAT_EQ(drone->heightRange.y, Upgrade(UpgradeType::DroneHeight));
  EXPECT_FLOAT_EQ(drone->_lineRenderer->GetPosition(1).y, Upgrade(UpgradeType::DroneHeight));

  // A bare object is enough here, because Track takes a transform. Its height of 50 is meant to
  // lie above the range and the later -20 below it, so the drone must stop at each end.
  engine::GameObject* box = engine::GameObject::Create("BoxVisual");
  box->transform()->SetPosition({x - 10, 50, 0});
  for (int i = 0; i < 120; ++i) {
    drone->Track(box->transform());
    h.Step();
  }
  EXPECT_NEAR(drone->drone->position().y, drone->heightRange.y, 1e-3f);
  // Only the height follows the box; the drone stays at its own place along the track although the
  // box is 10 units short of it.
  EXPECT_FLOAT_EQ(drone->drone->position().x, x);
  box->transform()->SetPosition({x - 10, -20, 0});
  for (int i = 0; i < 120; ++i) {
    drone->Track(box->transform());
    h.Step();
  }
  EXPECT_NEAR(drone->drone->position().y, low, 1e-3f);
  drone->Track(nullptr);

  // The offset is the box's place relative to the drone. It hums at 10 before and 6 past, but not
  // at 8 past, so the reach is longer on the side the box comes from; 31 before is too far.
  struct Case {
    engine::Vector3 offset;
    bool hums;
  } cases[] = {{{-10, 0, 0}, true}, {{6, 0, 0}, true}, {{8, 0, 0}, false}, {{-31, 0, 0}, false}};
  // Without the sounds or the drone's clip there is nothing to play, and no source is expected in
  // any row.
  const bool canHum = SceneRefs::sounds() && SceneRefs::sounds()->flyDrone;
  for (const Case& c : cases) {
    box->transform()->SetPosition(drone->drone->position() + c.offset);
    drone->Track(box->transform());
    EXPECT_EQ(drone->flySource.get() != nullptr, c.hums && canHum) << c.offset.x;
  }
}

// The thrown box tells every drone where it is each frame: a drone down the track
// climbs to meet a box flying high once it is launched, and a held box moves none.
TEST(Drone, TheLaunchedBoxLeadsTheDronesHeightAndAHeldOneDoesNot) {
  GameHarness h;
  LevelController* level = obstacle_test::Boot(h);
  auto* crane = dynamic_cast<CraneLauncher*>(level->BoxController());
  ASSERT_NE(crane, nullptr);
  auto* drone = Place<Drone>(kDronePrefab, TrackX(60));
  ASSERT_NE(drone, nullptr);
  const float low = drone->drone->position().y;
  // Makes sure there is room to climb, or the final height would say nothing about movement.
  ASSERT_GT(drone->heightRange.y, low + 1);
  engine::Rigidbody* body = crane->GetBoxRigidbody();
  h.Step(60);
  EXPECT_FLOAT_EQ(drone->drone->position().y, low) << "the held box reports nothing";
  crane->Detach();
  // Kinematic, so it neither falls nor flies on and stays where the next line puts it. From there
  // on, the box leads the drone itself; the test makes no call to Track.
  body->SetIsKinematic(true);
  body->SetPosition({TrackX(40), 40, 0});  // high above the track, short of the drone
  h.Step(120);
  EXPECT_NEAR(drone->drone->position().y, drone->heightRange.y, 1e-2f) << "it climbed to its highest";
}

TEST(Drone, TheBoxBlowsItUpForAPushOthersPassThrough) {
  GameHarness h;
  obstacle_test::Boot(h);
  const float x = TrackX(40);
  auto* drone = Place<Drone>(kDronePrefab, x);
  const engine::Vector3 at = drone->drone->position();
  // Placed right inside the drone and weightless, so it is sure to touch for all three frames.
  engine::Rigidbody* other = Crate(at, engine::Layers::Default);
  other->SetUseGravity(false);
  h.Step(3);
  EXPECT_FALSE(drone->exploded());
  engine::Destroy(other->gameObject());
  h.Step();

  engine::Rigidbody* box = Crate(at - engine::Vector3(2, 0, 0));
  box->SetUseGravity(false);
  // At 0.5 a second, 300 frames carry the box 2.5 units, enough for the 2 that separate it from
  // the drone's centre. Arriving slower than 1 also earns the full push.
  box->SetVelocity({0.5f, 0, 0});
  ASSERT_TRUE(h.StepUntil([&] { return drone->exploded(); }, 300));
  // Only the flying part is turned off; the obstacle itself remains, so its fields can still be
  // read.
  EXPECT_FALSE(drone->drone->gameObject()->activeSelf());
  EXPECT_GT(box->velocity().y, 3);
  EXPECT_EQ(drone->flySource.get(), nullptr);
}
