// A fixed step of the physics world with 200 dynamic boxes: tumbling onto the
// ground (awake) and after they have come to rest (asleep).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineHarness.h"

namespace {
using namespace engine;

constexpr float kStep = 0.02f;

std::unique_ptr<testing_support::EngineHarness> BoxHeap() {
  auto h = std::make_unique<testing_support::EngineHarness>(3);
  h->LoadScene("heap", [] {
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
    ground->AddComponent<BoxCollider>()->SetSize(Vector3(100, 1, 100));
    // A 20 x 10 field of boxes dropped turned from a metre or two, landing on
    // their edges and corners and knocking into their neighbours.
    for (int i = 0; i < 200; ++i) {
      GameObject* box = GameObject::Create("Box");
      const int x = i % 20, z = i / 20;
      box->transform()->SetPosition(Vector3(x * 1.5f - 15, Random::Range(1.0f, 2.5f), z * 1.5f - 7.5f));
      box->transform()->SetRotation(Euler(Random::Range(0.0f, 90.0f), Random::Range(0.0f, 90.0f), Random::Range(0.0f, 90.0f)));
      box->AddComponent<BoxCollider>();
      box->AddComponent<Rigidbody>()->SetVelocity(Vector3(Random::Range(-1.0f, 1.0f), 0, Random::Range(-1.0f, 1.0f)));
    }
  });
  return h;
}

bool AllAsleep(const PhysicsWorld& world) {
  for (Rigidbody* b : world.bodies())
    if (!b->IsSleeping()) return false;
  return true;
}

void BM_FixedStep200BoxesTumbling(benchmark::State& state) {
  std::unique_ptr<testing_support::EngineHarness> h;
  int steps = 0;
  for (auto _ : state) {
    // Steps 20 to 60 after the drop: landing and tumbling. Then a fresh field.
    if (steps++ % 40 == 0) {
      state.PauseTiming();
      h.reset();
      h = BoxHeap();
      for (int i = 0; i < 20; ++i) PhysicsWorld::Current().Step(kStep);
      state.ResumeTiming();
    }
    PhysicsWorld::Current().Step(kStep);
  }
}
BENCHMARK(BM_FixedStep200BoxesTumbling)->Unit(benchmark::kMicrosecond);

void BM_FixedStep200BoxesAsleep(benchmark::State& state) {
  auto h = BoxHeap();
  PhysicsWorld& world = PhysicsWorld::Current();
  for (int i = 0; i < 3000 && !AllAsleep(world); ++i) world.Step(kStep);
  if (!AllAsleep(world)) state.SkipWithError("the heap did not come to rest");
  for (auto _ : state) world.Step(kStep);
}
BENCHMARK(BM_FixedStep200BoxesAsleep)->Unit(benchmark::kMicrosecond);

}  // namespace
