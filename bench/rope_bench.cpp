// A fixed step of a 40-particle rope holding a swinging box of mass 5:
// the whole physics step (Bullet and the rope), as the runtime runs it.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rope/ParticleRope.h"
#include "engine/rope/RopeAttachment.h"
#include "engine/rope/RopeSolver.h"
#include "engine/rope/RopeSystem.h"
#include "support/EngineHarness.h"

namespace {
using namespace engine;

constexpr float kStep = 0.02f;

// The scene is built once and its state carries over between iterations, so each timed step
// continues the same swing instead of restarting it.
void BM_FixedStepRope40WithHangingBox(benchmark::State& state) {
  testing_support::EngineHarness h;
  Rigidbody* box = nullptr;
  h.LoadScene("rope", [&] {
    GameObject* solver = GameObject::Create("Solver");
    solver->AddComponent<RopeSolver>();
    GameObject* ropeObject = GameObject::Create("Rope", solver->transform());
    auto* rope = ropeObject->AddComponent<ParticleRope>();
    auto bp = std::make_shared<RopeBlueprint>();
    RopeControlPoint start;
    start.name = "start";
    start.outTangent = vec3::down;
    start.inTangent = vec3::up;
    // The end point starts as a copy, so it shares the vertical tangents; with only y moved to -4
    // the path is a straight line, 4 units long.
    RopeControlPoint end = start;
    end.name = "end";
    end.position = Vector3(0, -4, 0);
    bp->path.AddControlPoint(start);
    bp->path.AddControlPoint(end);
    bp->particleCount = 40;
    bp->Generate();
    rope->SetBlueprint(bp);
    GameObject* boxObject = GameObject::Create("Box");
    // The box's origin sits 0.5 below the rope's end at y = -4.
    boxObject->transform()->SetPosition(Vector3(0, -4.5f, 0));
    boxObject->AddComponent<BoxCollider>();
    box = boxObject->AddComponent<Rigidbody>();
    box->SetMass(5);
    auto* top = ropeObject->AddComponent<RopeAttachment>();
    top->SetTarget(solver->transform());
    top->SetParticleGroup(bp->groups().front());
    auto* bottom = ropeObject->AddComponent<RopeAttachment>();
    bottom->SetAttachmentType(RopeAttachmentType::Dynamic);
    bottom->SetTarget(boxObject->transform());
    bottom->SetParticleGroup(bp->groups().back());
  });
  PhysicsWorld& world = PhysicsWorld::Current();
  RopeSystem& ropes = RopeSystem::Current();
  // Warm-up and timing share this lambda, so both keep the same order: the ropes step between
  // Prepare and Simulate, and both solvers advance by the same 0.02 s.
  auto step = [&] {
    world.Prepare();
    ropes.Step(kStep);
    world.Simulate(kStep);
    world.RaiseContacts();
  };
  // Ten untimed steps, 0.2 s of simulated time, run before the push and the measurement.
  for (int i = 0; i < 10; ++i) step();
  // An impulse of 10 on a mass of 5 changes the sideways speed by 10 / 5 = 2 units per second. It
  // is given once, so the swing is not driven any further.
  box->AddForce(Vector3(10, 0, 0), ForceMode::Impulse);
  for (auto _ : state) step();
}
BENCHMARK(BM_FixedStepRope40WithHangingBox)->Unit(benchmark::kMicrosecond);

}  // namespace
