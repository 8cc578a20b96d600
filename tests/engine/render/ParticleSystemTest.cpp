/*
 * Drives particle systems through the engine harness and checks how many particles live, where
 * they are and which play state is reported. Make builds a short one-shot system with a constant
 * rate, and each test changes the settings it needs before calling Play or Emit. Time moves only
 * through harness.Step, at 60 frames per second, so every expected count follows from the frames
 * stepped.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineHarness.h"

namespace {
using namespace engine;

class ParticleSystemTest : public ::testing::Test {
 protected:
  testing_support::EngineHarness harness;
  ParticleSystem* Make(bool playOnAwake = false) {
    BuildScope build;  // fields are set before the system wakes, as scene builders do
    GameObject* go = GameObject::Create("Effect");
    ps = go->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = playOnAwake;
    // With 30 per second and a life of 1 s the count levels off at 30, and the 2 s duration is
    // long enough to reach that level before emission ends.
    ps->main.startLifetime = 1;
    ps->main.duration = 2;
    ps->main.loop = false;
    ps->emission.rateOverTime = 30;
    return ps;
  }
  ParticleSystem* ps = nullptr;
};

TEST_F(ParticleSystemTest, RateEmitsOverTimeAndParticlesDieAtTheirLifetime) {
  Make();
  harness.Step(10);
  EXPECT_EQ(ps->particleCount(), 0) << "not playing yet";
  ps->Play();
  harness.Step(30);  // half a second at 30 per second
  EXPECT_NEAR(ps->particleCount(), 15, 1);
  harness.Step(60);  // one second lifetime: a steady 30
  EXPECT_NEAR(ps->particleCount(), 30, 1);
  harness.Step(60);  // duration over: emission ends, the last ones die
  EXPECT_FALSE(ps->isEmitting());
  // Emission ended at 2 s and the last particles live 1 s more. This step ends at about 3.5 s,
  // when none can be left and the system counts as stopped.
  harness.Step(61);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, BurstsFireTheirCountPerCycleAndLoopingRepeatsThem) {
  Make();
  ps->emission.rateOverTime = 0;
  // Two cycles of 20, the first at 0.1 s and the second 0.2 s later.
  ps->emission.SetBursts({ParticleBurst{0.1f, MinMaxCurve(20), 2, 0.2f, 1}});
  ps->main.loop = true;
  ps->main.duration = 1;
  // No particle dies during the test, so the live count equals the number emitted so far.
  ps->main.startLifetime = 5;
  ps->Play();
  harness.Step(3);
  EXPECT_EQ(ps->particleCount(), 0);
  harness.Step(4);  // past 0.1 s
  EXPECT_EQ(ps->particleCount(), 20);
  harness.Step(12);  // past 0.3 s: the second cycle
  EXPECT_EQ(ps->particleCount(), 40);
  // 79 frames are about 1.32 s, just past the second loop's bursts at 1.1 s and 1.3 s: 4 x 20 =
  // 80.
  harness.Step(60);  // the loop restarts the bursts
  EXPECT_EQ(ps->particleCount(), 80);
}

TEST_F(ParticleSystemTest, StopEndsEmissionClearEmptiesAndMaxParticlesCaps) {
  Make();
  ps->main.maxParticles = 10;
  // Emit works without Play and drops what exceeds the cap.
  ps->Emit(25);
  EXPECT_EQ(ps->particleCount(), 10);
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
  ps->main.maxParticles = 1000;
  ps->Play();
  harness.Step(20);
  const int before = ps->particleCount();
  ps->Stop();
  harness.Step(5);
  EXPECT_LE(ps->particleCount(), before);
  EXPECT_TRUE(ps->isPlaying()) << "alive until its particles die";
  ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, PlayOnAwakeAndChildrenFollowTheParent) {
  // The child is added after the parent has woken and started, and it does not play on awake, so
  // only the parent's later Play can start it.
  Make(true);
  ParticleSystem* sparks = nullptr;
  {
    BuildScope build;
    sparks = GameObject::Create("Sparks", ps->transform())->AddComponent<ParticleSystem>();
    sparks->main.playOnAwake = false;
  }
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_FALSE(sparks->isPlaying());
  // Stopping first makes the next Play a real start instead of a call on a system already playing.
  ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  ps->Play();
  EXPECT_TRUE(sparks->isPlaying());
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehindAndGravityPullsThemDown) {
  Make();
  ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
  ps->main.startSpeed = 0;
  ps->main.gravityModifier = 1;
  // Without a shape or start speed the particle begins exactly at the transform and only gravity
  // moves it.
  ps->shape.enabled = false;
  ps->main.startLifetime = 10;
  ps->transform()->SetPosition({5, 10, 0});
  ps->Emit(1);
  // A particle simulated in local space would follow this move; in world space x must stay 5.
  ps->transform()->SetPosition({-5, 0, 0});
  harness.Step(60);
  ASSERT_EQ(ps->particleCount(), 1);
  const Vector3 p = ps->particles()[0].position;
  EXPECT_FLOAT_EQ(p.x, 5);
  // Falling for 1 s gives about 4.9 down, so y is near 5.1. The tolerance covers the error of
  // integrating in 60 steps.
  EXPECT_NEAR(p.y, 10 - 0.5f * 9.81f, 0.2f);
}

TEST_F(ParticleSystemTest, ShapesEmitInsideTheirScaledVolume) {
  Make();
  ps->main.startSpeed = 0;
  ps->main.startLifetime = 10;
  ps->shape.shapeType = ParticleSystemShapeType::Box;
  // The scale is the full size, so 4 allows x from -2 to 2, and 0 flattens the box to y = 0
  // exactly.
  ps->shape.scale = {4, 0, 2};
  ps->Emit(200);
  for (const auto& p : ps->particles()) {
    EXPECT_LE(std::abs(p.position.x), 2.0f);
    EXPECT_EQ(p.position.y, 0.0f);
    EXPECT_LE(std::abs(p.position.z), 1.0f);
  }
  ps->Clear();
  ps->shape.shapeType = ParticleSystemShapeType::Sphere;
  ps->shape.radius = 3;
  ps->shape.scale = {1, 1, 1};
  ps->Emit(200);
  for (const auto& p : ps->particles()) EXPECT_LE(glm::length(p.position), 3.0f + 1e-4f);
}

}  // namespace
