#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rope/ParticleRope.h"
#include "game/core/GameEvents.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/LimitingWall.h"
#include "game/core/Player.h"
#include "game/core/SceneRefs.h"
#include "game/physics/Box.h"
#include "game/physics/CraneLauncher.h"
#include "game/physics/Gun.h"
#include "game/content/WorldPrefabs.h"
#include "game/publishing/Kelvora.h"
#include "game/ui/screens/WorldTextHelper.h"
#include "support/EventCounter.h"
#include "support/GameHarness.h"

using namespace game;
using testing_support::GameHarness;

namespace {

// Releases the box and holds it kinematic at `offset` from the launcher, so the
// stop tests decide exactly where it rests.
void ReleaseAndHold(CraneLauncher& crane, const engine::Vector3& offset) {
  crane.Detach();
  engine::Rigidbody* body = crane.GetBoxRigidbody();
  body->SetIsKinematic(true);
  body->SetPosition(crane.transform()->position() * engine::Vector3(1, 0, 0) + offset);
}

}  // namespace

TEST(Throw, DistanceTextAndTornElement) {
  EXPECT_EQ(BoxController::DistanceText(12.34f, "ft"), "DISTANCE: \r\n <size=5>12.3ft</size>");
  EXPECT_EQ(BoxController::DistanceText(-0.05f, "m"), "DISTANCE: \r\n <size=5>-0.1m</size>");
  EXPECT_EQ(BoxController::DistanceText(3, "m", "WEITE"), "WEITE: \r\n <size=5>3.0m</size>");
  using RT = BoxController::RopeType;
  struct Case {
    int elements;
    bool cutOnlyBox;
    RT type;
    int torn;
  } cases[] = {{10, false, RT::Simple, 9}, {10, true, RT::Simple, 0}, {10, false, RT::Stiff, 0},
               {1, false, RT::Chain, 0},   {0, false, RT::Simple, -1}};
  for (const Case& c : cases)
    EXPECT_EQ(CraneLauncher::TornElement(c.elements, c.cutOnlyBox, c.type), c.torn) << c.elements << c.cutOnlyBox;
}

TEST(Throw, BoxHangsOnTheRopeAndOneBigHitReleasesItOnce) {
  GameHarness h;
  CraneLauncher* crane = h.BootToLauncher<CraneLauncher>();
  ASSERT_NE(crane, nullptr);
  ASSERT_NE(crane->GetBox(), nullptr);
  EXPECT_EQ(crane->health, 20);
  h.Step(120);
  // Held by the rope: the box has not fallen to the road.
  EXPECT_GT(crane->GetBoxRigidbody()->position().y, 4.0f);
  const int elements = crane->rope->elementCount();
  testing_support::EventCounter launched(GameEvents::boxLaunched());
  crane->ReceiveDamage(25, engine::Vector3(0));
  EXPECT_EQ(crane->health, 0);
  EXPECT_TRUE(crane->detached);
  EXPECT_EQ(crane->rope->elementCount(), elements - 1);
  crane->ReceiveDamage(25, engine::Vector3(0));
  EXPECT_EQ(launched.count(), 1);
  EXPECT_EQ(GameManager::saveData()->launch_count, 1);
  // Free: it falls.
  h.Step(30);
  EXPECT_LT(crane->GetBoxRigidbody()->position().y, 4.0f);
}

// The skip-level offer drops the box past the start of the finish tiles.
TEST(Throw, SkipLevelPlacesTheBoxOnTheFinishTiles) {
  GameHarness h;
  CraneLauncher* crane = h.BootToLauncher<CraneLauncher>();
  ASSERT_NE(crane, nullptr);
  LevelController* level = SceneRefs::levelController().get();
  crane->DebugDetachAndPunch();
  EXPECT_TRUE(crane->detached);
  const float launcherX = crane->transform()->position().x;
  EXPECT_NEAR(crane->GetBoxRigidbody()->position().x, launcherX + level->distanceToFinish + 10, 1e-3f);
  ASSERT_TRUE(h.StepUntil([&] { return crane->HasReachedFinish(); }, 120));
  h.Step(30);
  EXPECT_GT(crane->distance, level->distanceToFinish);
}

TEST(Throw, LaunchTorqueOnlyWhenPositive) {
  for (float torque : {5.0f, 0.0f}) {
    GameHarness h;
    CraneLauncher* crane = h.BootToLauncher<CraneLauncher>();
    ASSERT_NE(crane, nullptr);
    Kelvora::remoteConfig().box_launch_torque = torque;
    engine::Rigidbody* body = crane->GetBoxRigidbody();
    body->SetAngularVelocity(engine::Vector3(0));
    crane->Detach();
    const engine::Vector3 w = body->angularVelocity();
    if (torque > 0) {
      EXPECT_GT(w.x, 0.25f * torque * 0.5f);
      EXPECT_LT(w.z, -0.65f * torque * 0.5f);
    } else {
      EXPECT_NEAR(engine::Magnitude(w), 0.0f, 1e-4f);
    }
  }
}

TEST(Throw, BoxNeverGoesBelowXOneAndFallingBehindFailsOnceThenRespawnsAtTimeScaleZero) {
  GameHarness h;
  CraneLauncher* crane = h.BootToLauncher<CraneLauncher>();
  ASSERT_NE(crane, nullptr);
  testing_support::EventCounter failed(GameEvents::throwFailed());
  crane->Detach();
  engine::Rigidbody* body = crane->GetBoxRigidbody();
  body->SetPosition({-20, 3, 0});
  h.Step(1);
  EXPECT_GE(body->position().x, 1.0f);
  EXPECT_EQ(failed.count(), 1);
  h.Step(5);
  EXPECT_EQ(failed.count(), 1);
  GameManager::SetTimeScale(0);
  engine::Ref<CraneLauncher> old = crane;
  ASSERT_TRUE(h.StepUntil([&] { return !old; }, 200));
  LevelController* level = SceneRefs::levelController().get();
  ASSERT_NE(level->BoxController(), nullptr);
  EXPECT_FALSE(level->BoxController()->detached);
  EXPECT_FALSE(level->BoxController()->failed);
}

TEST(Throw, StopRunsOnceAndTheStillnessTestFiresAfterTheStayTime) {
  GameHarness h;
  CraneLauncher* crane = h.BootToLauncher<CraneLauncher>();
  ASSERT_NE(crane, nullptr);
  testing_support::EventCounter stopped(GameEvents::boxStopped());
  ReleaseAndHold(*crane, {12.3f, 0.6f, 0});
  h.Step(1);  // moved: the distance is measured
  EXPECT_NEAR(crane->distance, 12.3f, 0.05f);
  EXPECT_EQ(SceneRefs::levelController()->currentDistanceThrown, crane->distance);
  // Still from here on: the stay time (1 s) is passed strictly, then the stop.
  int steps = 0;
  while (stopped.count() == 0 && steps < 200) {
    h.Step(1, 0.02);
    ++steps;
  }
  EXPECT_EQ(stopped.count(), 1);
  EXPECT_GE(steps, 50);
  EXPECT_LE(steps, 53);
  crane->OnBoxStopped();
  EXPECT_EQ(stopped.count(), 1);
}

// Rest is judged over a stretch of time: a box resting up high, which the stop test
// never judges, and one pinned and shaken a tenth of a unit every step, which never
// looks still from one step to the next, both end their throws with their distance.
TEST(Throw, BoxThatStaysInOneSpotEndsItsThrowWhereverAndHoweverItRests) {
  struct Case {
    const char* name;
    float y;
    float shake;  // units to and fro each step
  };
  for (const Case& c : {Case{"resting high", 6, 0}, Case{"pinned and jittering", 0.6f, 0.1f}}) {
    GameHarness h;
    CraneLauncher* crane = h.BootToLauncher<CraneLauncher>();
    ASSERT_NE(crane, nullptr);
    testing_support::EventCounter stopped(GameEvents::boxStopped());
    ReleaseAndHold(*crane, {20, c.y, 0});
    engine::Rigidbody* body = crane->GetBoxRigidbody();
    const engine::Vector3 spot = body->position();
    auto step = [&](int n) {
      for (int i = 0; i < n; ++i) {
        body->SetPosition(spot + engine::Vector3(i % 2 ? c.shake : -c.shake, 0, 0));
        h.Step(1, 0.02);
      }
    };
    step(2);
    const int steps = static_cast<int>(BoxController::kRestSeconds / 0.02f);
    step(steps - 5);
    EXPECT_EQ(stopped.count(), 0) << c.name;
    step(10);
    EXPECT_EQ(stopped.count(), 1) << c.name;
    EXPECT_NEAR(crane->distance, 20, 0.2f) << c.name;
  }
}

// Past the finish line the whole ground is the finish zone: a box that comes to rest
// on the verge beside the tiles has reached the finish, one short of the line has not.
TEST(Throw, BeyondTheFinishLineTheVergesCountAsTheFinish) {
  struct Case {
    float pastLine, z;
    bool reached;
  };
  for (const Case& c : {Case{20, content::kTrackHalfWidth + 25, true}, Case{20, -content::kTrackHalfWidth - 25, true},
                        Case{20, 0, true}, Case{-5, content::kTrackHalfWidth + 25, false}}) {
    GameHarness h;
    CraneLauncher* crane = h.BootToLauncher<CraneLauncher>();
    ASSERT_NE(crane, nullptr);
    LevelController* level = SceneRefs::levelController().get();
    crane->Detach();
    engine::Rigidbody* body = crane->GetBoxRigidbody();
    body->SetIsKinematic(true);
    body->SetPosition({level->GetFinishBounds().min().x + c.pastLine, 0.6f, c.z});
    h.Step(2, 0.02);
    EXPECT_EQ(crane->HasReachedFinish(), c.reached) << c.pastLine << " " << c.z;
  }
}

// A box knocked off the side of the road lands on the verge and its throw ends
// there; one that gets below the world anyway ends at once, keeping the
// distance it had before it fell.
TEST(Throw, BoxOffTheRoadStopsOnTheVergeAndOneBelowTheWorldEndsTheThrow) {
  GameHarness h;
  CraneLauncher* crane = h.BootToLauncher<CraneLauncher>();
  ASSERT_NE(crane, nullptr);
  testing_support::EventCounter stopped(GameEvents::boxStopped());
  crane->Detach();
  engine::Rigidbody* body = crane->GetBoxRigidbody();
  const float x0 = crane->transform()->position().x;
  body->SetPosition({x0 + 15, 3, 18});
  body->SetVelocity({2, 0, 4});
  ASSERT_TRUE(h.StepUntil([&] { return stopped.count() > 0; }, 1200));
  EXPECT_GT(body->position().y, -1.0f);
  EXPECT_GT(body->position().z, 18.0f);
  h.Step(120);

  GameHarness h2;
  crane = h2.BootToLauncher<CraneLauncher>();
  ASSERT_NE(crane, nullptr);
  testing_support::EventCounter stopped2(GameEvents::boxStopped());
  ReleaseAndHold(*crane, {25, 0.6f, 0});
  h2.Step(2, 0.02);
  ASSERT_NEAR(crane->distance, 25, 0.05f);
  body = crane->GetBoxRigidbody();
  body->SetPosition(body->position() + engine::Vector3(0, -40, 0));
  h2.Step(2, 0.02);
  EXPECT_EQ(stopped2.count(), 1);
  EXPECT_NEAR(crane->distance, 25, 0.05f);
}

TEST(Throw, NonPositiveBoxMassAndHitPointsUseSafeValues) {
  GameHarness h;
  EXPECT_GE(h.StepUntilPlaying(), 0);
  Kelvora::remoteConfig().box_mass = 0;
  EXPECT_EQ(BoxController::BoxMass(), 5.0f);
  Kelvora::remoteConfig().box_mass = 7;
  EXPECT_EQ(BoxController::BoxMass(), 7.0f);
  LevelController* level = SceneRefs::levelController().get();
  ASSERT_NE(level->currentLevel, nullptr);
  level->currentLevel->boxHp = 0;
  level->CreateCrane();
  auto* crane = dynamic_cast<CraneLauncher*>(level->BoxController());
  ASSERT_NE(crane, nullptr);
  EXPECT_EQ(crane->health, 1);
  crane->ReceiveDamage(1, engine::Vector3(0));
  EXPECT_TRUE(crane->detached);
}

TEST(Throw, GunAccuracyAndBulletCatch) {
  const engine::Vector3 from(0), target(0, 0, 5);
  // Accuracy 1 (or more) shoots straight at the target; 0 (or less) along the track, bent by the spread.
  for (float accuracy : {1.0f, 3.0f}) {
    const engine::Vector3 d = Gun::ShotDirection(from, target, 0.7f, accuracy);
    EXPECT_NEAR(d.z, 1.0f, 1e-5f);
  }
  for (float accuracy : {0.0f, -2.0f}) {
    const engine::Vector3 d = Gun::ShotDirection(from, target, 1.0f, accuracy);
    EXPECT_NEAR(d.x, d.y, 1e-5f);
    EXPECT_NEAR(d.z, 0.0f, 1e-5f);
  }
  GameHarness h;
  EXPECT_GE(h.StepUntilPlaying(), 0);
  engine::GameObject* catcher = engine::GameObject::Create("Catcher");
  catcher->AddComponent<engine::Rigidbody>();
  auto* collider = catcher->AddComponent<engine::BoxCollider>();
  EXPECT_TRUE(Gun::HitCounts(collider));
  catcher->SetLayer(engine::Layers::BulletCatch);
  EXPECT_FALSE(Gun::HitCounts(collider));
  engine::GameObject* wall = engine::GameObject::Create("Wall");
  EXPECT_FALSE(Gun::HitCounts(wall->AddComponent<engine::BoxCollider>()));
}

TEST(Throw, GunFiresEachProjectileOnTimeAndEachStraightOneDamages) {
  GameHarness h;
  CraneLauncher* crane = h.BootToLauncher<CraneLauncher>();
  ASSERT_NE(crane, nullptr);
  Gun* gun = SceneRefs::player()->GetCurrentGun();
  ASSERT_NE(gun, nullptr);
  gun->data.projectileCount = 0;
  gun->Shoot(crane);
  EXPECT_EQ(gun->shotsFired(), 1);
  EXPECT_EQ(gun->projectilesFired(), 0);
  // No delay: scheduled like the others, every projectile of the shot flies in the
  // next frame, all together, and the straight ones hit.
  gun->data.projectileCount = 3;
  gun->data.accuracy = 1;
  gun->data.damage = 2;
  const int before = crane->health;
  gun->Shoot(crane);
  EXPECT_EQ(gun->projectilesFired(), 0);
  h.Step(1);
  EXPECT_EQ(gun->projectilesFired(), 3);
  EXPECT_EQ(crane->health, before - 6);
  // A delayed projectile waits for its time.
  gun->data.projectileCount = 1;
  gun->data.projectileDelayMinMax = {0.5f, 0.5f};
  gun->Shoot(crane);
  EXPECT_EQ(gun->projectilesFired(), 3);
  h.Step(40);
  EXPECT_EQ(gun->projectilesFired(), 4);
}

// A shot without delay is scheduled like any other: nothing flies inside the shot, and in
// the next frame its projectile hits the box where the box is by then (not where it was
// when the shot was fired), pushes it along the track and, with the last hit point, cuts
// the rope.
TEST(Throw, ADelayFreeShotFliesNextFrameAtTheBoxWhereItIsThenAndItsLastHitCutsTheRope) {
  GameHarness h;
  CraneLauncher* crane = h.BootToLauncher<CraneLauncher>();
  ASSERT_NE(crane, nullptr);
  Gun* gun = SceneRefs::player()->GetCurrentGun();
  ASSERT_NE(gun, nullptr);
  gun->data.projectileCount = 1;
  gun->data.accuracy = 1;
  gun->data.damage = 1;
  gun->data.projectileDelayMinMax = {0, 0};
  h.Step(60);
  engine::Rigidbody* body = crane->GetBoxRigidbody();
  crane->health = 1;
  const int elements = crane->rope->elementCount();
  testing_support::EventCounter launched(GameEvents::boxLaunched());
  gun->Shoot(crane);
  EXPECT_EQ(gun->projectilesFired(), 0);
  EXPECT_EQ(crane->health, 1);
  EXPECT_FALSE(crane->detached);
  // The box swings aside by more than its width before the projectile flies: aimed at
  // where it was, the ray would pass it by.
  body->SetPosition(body->position() + engine::Vector3(0, 0, 1.5f));
  body->SetVelocity(engine::Vector3(0));
  h.Step(1);
  EXPECT_EQ(gun->projectilesFired(), 1);
  EXPECT_EQ(crane->health, 0);
  EXPECT_TRUE(crane->detached);
  EXPECT_EQ(launched.count(), 1);
  EXPECT_EQ(crane->rope->elementCount(), elements - 1);
  EXPECT_GT(body->velocity().x, 1.0f);
}

// The limiting wall is told whether a shot from the gun would reach the box.
TEST(Throw, GunTellsTheLimitingWallWhetherItsShotReachesTheBox) {
  GameHarness h;
  CraneLauncher* crane = h.BootToLauncher<CraneLauncher>();
  ASSERT_NE(crane, nullptr);
  LimitingWall* wall = SceneRefs::levelController()->LimitingWall();
  Gun* gun = SceneRefs::player()->GetCurrentGun();
  ASSERT_TRUE(wall && gun);
  engine::Rigidbody* body = crane->GetBoxRigidbody();
  body->SetIsKinematic(true);
  const engine::Vector3 muzzle = gun->firePoint ? gun->firePoint->position() : gun->transform()->position();
  // Within reach and in the open: limited.
  body->SetPosition(muzzle + engine::Vector3(6, 1, 0));
  h.Step(1);
  gun->Update();
  EXPECT_TRUE(wall->Limited());
  // Past the 20 units of a shot: a miss.
  body->SetPosition(muzzle + engine::Vector3(30, 1, 0));
  h.Step(1);
  gun->Update();
  EXPECT_FALSE(wall->Limited());
  // Behind a body on the catching layer: the shot stops there.
  body->SetPosition(muzzle + engine::Vector3(6, 1, 0));
  engine::GameObject* catcher = engine::GameObject::Create("Catcher");
  catcher->SetLayer(engine::Layers::BulletCatch);
  catcher->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 6, 6});
  catcher->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  catcher->GetComponent<engine::Rigidbody>()->SetPosition(muzzle + engine::Vector3(3, 0.5f, 0));
  h.Step(1);
  gun->Update();
  EXPECT_FALSE(wall->Limited());
}

// Holds the box's velocity at `v` in each frame's update, before the frame's scheduled shots fly.
class SwingHolder : public engine::Behaviour {
 public:
  engine::Ref<engine::Rigidbody> body;
  engine::Vector3 v{0};
  void Update() override {
    if (body) body->SetVelocity(v);
  }
};

// The hit text is red when the box was swinging back into the shot, judged before the shot's push.
TEST(Throw, HitTextIsRedWhenTheBoxSwungBackBeforeThePush) {
  GameHarness h;
  CraneLauncher* crane = h.BootToLauncher<CraneLauncher>();
  ASSERT_NE(crane, nullptr);
  Gun* gun = SceneRefs::player()->GetCurrentGun();
  WorldTextHelper* texts = SceneRefs::worldTextHelper().get();
  ASSERT_TRUE(gun && texts);
  gun->data.accuracy = 1;
  gun->data.force = 30;
  gun->data.projectileCount = 1;
  gun->data.projectileDelayMinMax = {0, 0};
  auto* holder = engine::GameObject::Create("Swing")->AddComponent<SwingHolder>();
  holder->body = crane->GetBoxRigidbody();
  struct Case {
    float vx;
    bool red;
  } cases[] = {{-1, true}, {-0.05f, false}, {1, false}};
  for (const Case& c : cases) {
    holder->v = {c.vx, 0, 0};
    const int fired = gun->projectilesFired();
    gun->Shoot(crane);
    h.Step(1);
    ASSERT_EQ(gun->projectilesFired(), fired + 1);
    const engine::Color shown = texts->pool.back()->text->color;
    EXPECT_EQ(shown.r > 0.5f && shown.g < 0.5f, c.red) << c.vx;
  }
}

// A failed throw whose box comes to rest while the delayed respawn is under way, and
// one that rests before it: one new launcher each time.
TEST(Throw, FailedThrowRespawnsOnceWhicheverRespawnStartsFirst) {
  for (bool restFirst : {false, true}) {
    GameHarness h;
    CraneLauncher* crane = h.BootToLauncher<CraneLauncher>();
    ASSERT_NE(crane, nullptr);
    testing_support::EventCounter spawned(GameEvents::boxSpawned());
    crane->Detach();
    engine::Ref<engine::Rigidbody> body = crane->GetBoxRigidbody();
    body->SetIsKinematic(true);
    const float x = crane->transform()->position().x - 3;
    body->SetPosition({x, 0.6f, 0});
    h.Step(2);
    ASSERT_TRUE(crane->failed);
    crane->stayTimer = 5;  // still for a while earlier in the throw
    // Keep the box moving until the delayed respawn has begun (1 s), or not at all.
    for (int i = 0; !restFirst && body && i < 66; ++i) {
      body->SetPosition({x - 0.05f * static_cast<float>(i % 2), 0.6f, 0});
      h.Step(1);
    }
    h.Step(240);
    EXPECT_EQ(spawned, 1) << restFirst;
  }
}
