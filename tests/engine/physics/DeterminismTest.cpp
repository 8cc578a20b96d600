/*
 * Simulates the same heap twice in one process and compares the recorded poses byte for byte. Each
 * run builds its own harness with the same argument, and the poses can only match if Random then
 * hands out the same sequence again.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "PhysicsScene.h"
#include "engine/core/Random.h"

using namespace engine;
using namespace physics_test;

namespace {

// Twenty boxes dropped in a heap, some thrown sideways; returns every pose after 5 s.
std::vector<float> RunHeap() {
  testing_support::EngineHarness h(7);
  std::vector<Rigidbody*> bodies;
  h.LoadScene("t", [&] {
    MakeGround();
    for (int i = 0; i < 20; ++i) {
      Vector3 p(Random::Range(-1.0f, 1.0f), 1 + i * 1.1f, Random::Range(-1.0f, 1.0f));
      GameObject* box = MakeBox("Box", p, Vector3(Random::Range(0.5f, 1.2f), 0.6f, 0.8f));
      box->transform()->SetRotation(Euler(Random::Range(0.0f, 90.0f), Random::Range(0.0f, 90.0f), 0));
      Rigidbody* rb = MakeBody(box, Random::Range(0.5f, 5.0f));
      if (i % 3 == 0) rb->SetVelocity(Vector3(Random::Range(-4.0f, 4.0f), 0, 0));
      bodies.push_back(rb);
    }
  });
  StepFixed(h, 250);
  std::vector<float> out;
  for (Rigidbody* rb : bodies) {
    Vector3 p = rb->transform()->position();
    Quaternion q = rb->transform()->rotation();
    out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
  }
  return out;
}

TEST(PhysicsDeterminism, SameSceneTwiceGivesBitIdenticalPoses) {
  std::vector<float> a = RunHeap();
  std::vector<float> b = RunHeap();
  ASSERT_EQ(a.size(), b.size());
  // Comparing bytes is stricter than float equality: 0.0 and -0.0 would differ here. The size
  // check above keeps memcmp inside both buffers, 20 bodies of 7 floats or 140 each.
  EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
}

}  // namespace
