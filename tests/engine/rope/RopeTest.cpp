/*
 * Simulates ropes in small physics scenes and checks their length, swing, tearing, resting contact
 * and drawn mesh. A blueprint turns control points into particles and named groups, a rope under a
 * solver object loads it, and attachments tie a group to a transform. Most rope tests share a
 * heavy box hanging from a hook, while the others build their own scene inside LoadScene. Steps
 * are 0.02 s long, so 50 of them make one second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/rope/ParticleRope.h"
#include "engine/rope/RopeAttachment.h"
#include "engine/rope/RopeRenderer.h"
#include "engine/rope/RopeSolver.h"
#include "support/EngineHarness.h"

using namespace engine;

namespace {

constexpr float kElement = 0.25f;
constexpr int kParticles = 10;
// Ten particles have nine elements between them, so the rope is 9 x 0.25 = 2.25 long.
constexpr float kRopeLength = kElement * (kParticles - 1);

// Both tangents lie along the line from start to end, which keeps the path straight. The two
// points must differ, or there is no direction to normalise.
std::shared_ptr<RopeBlueprint> StraightBlueprint(const Vector3& from, const Vector3& to, int particles) {
  auto bp = std::make_shared<RopeBlueprint>();
  Vector3 dir = Normalized(to - from);
  RopeControlPoint start;
  start.name = "start";
  start.position = from;
  start.outTangent = dir;
  start.inTangent = -dir;
  // Copying the start point carries its tangents over, so only name and position need changing.
  RopeControlPoint end = start;
  end.name = "end";
  end.position = to;
  bp->path.AddControlPoint(start);
  bp->path.AddControlPoint(end);
  bp->particleCount = particles;
  // Has to come after the path and particle count are set, since it computes the positions and
  // groups from them. The first group then belongs to the start point and the last to the end
  // point.
  bp->Generate();
  return bp;
}

// A rope under `solverObject`, its first particle pinned to the solver's node.
ParticleRope* PinnedRope(GameObject* solverObject, const Vector3& from, const Vector3& to, int particles) {
  GameObject* ropeObject = GameObject::Create("Rope", solverObject->transform());
  auto* rope = ropeObject->AddComponent<ParticleRope>();
  auto bp = StraightBlueprint(from, to, particles);
  rope->SetBlueprint(bp);
  auto* pin = ropeObject->AddComponent<RopeAttachment>();
  pin->SetTarget(solverObject->transform());
  pin->SetParticleGroup(bp->groups().front());
  return rope;
}

// A mass-5 box hanging from a crane hook by a 10-particle rope of 0.1-mass particles.
struct HangingBox {
  // These pointers stay null until Build has run and do not own what they point to.
  RopeSolver* solver = nullptr;
  ParticleRope* rope = nullptr;
  Rigidbody* box = nullptr;
  Transform* hook = nullptr;

  void Build() {
    GameObject* solverObject = GameObject::Create("Solver");
    solver = solverObject->AddComponent<RopeSolver>();
    GameObject* hookObject = GameObject::Create("Hook");
    hook = hookObject->transform();
    GameObject* ropeObject = GameObject::Create("Rope", solverObject->transform());
    rope = ropeObject->AddComponent<ParticleRope>();
    auto bp = StraightBlueprint(Vector3(0), Vector3(0, -kRopeLength, 0), kParticles);
    rope->SetBlueprint(bp);
    GameObject* boxObject = GameObject::Create("Box");
    // The box is one unit high, so its centre at -2.75 puts the top face at -2.25, exactly where
    // the rope ends. The attachment starts without a gap to close.
    boxObject->transform()->SetPosition(Vector3(0, -kRopeLength - 0.5f, 0));
    boxObject->AddComponent<BoxCollider>();
    box = boxObject->AddComponent<Rigidbody>();
    box->SetMass(5);
    auto* top = ropeObject->AddComponent<RopeAttachment>();
    top->SetTarget(hook);
    top->SetParticleGroup(bp->groups().front());
    auto* bottom = ropeObject->AddComponent<RopeAttachment>();
    // The hook end keeps the default type and just holds its particle. This end is dynamic so that
    // the rope also acts on the rigidbody and carries its weight.
    bottom->SetAttachmentType(RopeAttachmentType::Dynamic);
    bottom->SetTarget(boxObject->transform());
    bottom->SetParticleGroup(bp->groups().back());
  }

  // Distance from the hook to the box's attachment point (its top face centre).
  float Reach() const { return Distance(hook->position(), box->transform()->TransformPoint(Vector3(0, 0.5f, 0))); }
};

class RopeScene : public ::testing::Test {
 protected:
  void SetUp() override { h.LoadScene("rope", [&] { scene.Build(); }); }
  void Steps(int n) { h.Step(n, 0.02); }
  testing_support::EngineHarness h;
  HangingBox scene;
};

TEST_F(RopeScene, HeavyBoxSettlesAtTheRopesLength) {
  float longest = 0;
  for (int i = 0; i < 250; ++i) {
    Steps(1);
    // Tracked on every step, because a brief stretch while the load settles would not show in the
    // final length.
    longest = std::max(longest, scene.Reach());
  }
  ASSERT_TRUE(scene.rope->isLoaded());
  EXPECT_EQ(scene.rope->particleCount(), kParticles);
  EXPECT_NEAR(scene.rope->restLength(), kRopeLength, 1e-4f);
  EXPECT_NEAR(scene.Reach(), kRopeLength, 0.02f);
  EXPECT_LT(longest, kRopeLength * 1.02f);  // never stretched by the load
  EXPECT_NEAR(scene.box->position().x, 0.0f, 1e-3f);
  EXPECT_LT(Magnitude(scene.box->velocity()), 0.05f);
  // The hook end stays put; the box end hangs at the box.
  EXPECT_NEAR(Distance(scene.rope->GetParticlePosition(0), Vector3(0)), 0.0f, 1e-5f);
  EXPECT_NEAR(Distance(scene.rope->GetParticlePosition(kParticles - 1),
                       scene.box->transform()->TransformPoint(Vector3(0, 0.5f, 0))),
              0.0f, 0.02f);
}

TEST_F(RopeScene, PushedBoxSwingsOnTheRopeAndComesBack) {
  // One second to settle, so the motion that follows comes from the push alone.
  Steps(50);
  scene.box->AddForce(Vector3(10, 0, 0), ForceMode::Impulse);  // 2 m/s sideways
  float highest = -100, rightmost = 0, leftmost = 0, longest = 0;
  for (int i = 0; i < 200; ++i) {
    Steps(1);
    Vector3 p = scene.box->position();
    highest = std::max(highest, p.y);
    rightmost = std::max(rightmost, p.x);
    leftmost = std::min(leftmost, p.x);
    longest = std::max(longest, scene.Reach());
  }
  // A pendulum of about 2.75 m: the swing rises ~0.2 m and returns past the middle.
  EXPECT_GT(rightmost, 0.5f);
  EXPECT_LT(leftmost, -0.3f);
  // The box rests at -2.75. A speed of 2 m/s can lift it by v² / 2g, about 0.2, so a rise of 0.1
  // is a cautious lower limit.
  EXPECT_GT(highest, -kRopeLength - 0.5f + 0.1f);
  EXPECT_LT(longest, kRopeLength * 1.03f);
}

TEST_F(RopeScene, TearingTheLastElementDropsTheBox) {
  Steps(50);
  const float y0 = scene.box->position().y;
  // The last element joins particles 8 and 9. Particle 9 is the one tied to the box, so the cut
  // frees the box and leaves the rope on the hook.
  ASSERT_TRUE(scene.rope->Tear(scene.rope->elementCount() - 1));
  // Rebuilding the constraints and then changing bending, compression and mass must not undo the
  // tear: 8 of 9 elements remain and the box still falls.
  scene.rope->RebuildConstraintsFromElements();
  scene.rope->maxBending = 0.02f;
  scene.rope->maxCompression = 1;
  scene.rope->SetParticleMass(0.01f);
  EXPECT_EQ(scene.rope->elementCount(), kParticles - 2);
  Steps(25);
  // Free fall for 0.5 s: 1.23 m.
  EXPECT_NEAR(scene.box->position().y, y0 - 0.5f * 9.81f * 0.25f, 0.08f);
  // What is left still hangs from the hook.
  EXPECT_LT(Distance(scene.rope->GetParticlePosition(kParticles - 2), Vector3(0)), kRopeLength);
  ASSERT_EQ(scene.rope->strands().size(), 1u);
  // The remaining strand ends at particle 8. The lone particle 9 has no element and forms no
  // strand.
  EXPECT_EQ(scene.rope->strands()[0].lastParticle, kParticles - 2);
}

TEST_F(RopeScene, TearingTheFirstElementDropsBoxAndRope) {
  Steps(50);
  // Element 0 joins the hooked particle to the rest, so the box takes nearly the whole rope with
  // it.
  ASSERT_TRUE(scene.rope->Tear(0));
  Steps(25);
  EXPECT_LT(scene.box->position().y, -kRopeLength - 0.5f - 1.0f);
  // Particle 1 hung at about -0.25. Half a second of falling adds roughly 1.2, which takes it
  // below -1.
  EXPECT_LT(scene.rope->GetParticlePosition(1).y, -1.0f);
  // Valid indexes run from 0 to elementCount() - 1; one past the end and negative ones are
  // refused.
  EXPECT_FALSE(scene.rope->Tear(scene.rope->elementCount()));
  EXPECT_FALSE(scene.rope->Tear(-1));
}

struct ModeCase {
  const char* name;
  RopeSolverMode mode;
  bool staysOnPlane;
};
// Failing cases and the test list name the case, not its bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class RopeModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(RopeModes, TwoDimensionalModeKeepsParticlesInTheTrackPlane) {
  testing_support::EngineHarness h;
  ParticleRope* rope = nullptr;
  h.LoadScene("rope", [&] {
    GameObject* solverObject = GameObject::Create("Solver");
    auto* solver = solverObject->AddComponent<RopeSolver>();
    solver->parameters.mode = GetParam().mode;
    // Without a pull along z the rope would stay at z = 0 in both modes and the test could not
    // tell them apart.
    solver->parameters.gravity = Vector3(0, -9.81f, 4);  // a pull out of the plane
    rope = PinnedRope(solverObject, Vector3(0), Vector3(2, 0, 0), 9);
  });
  h.Step(100, 0.02);
  float farthest = 0;
  for (const Vector3& p : rope->particlePositions()) farthest = std::max(farthest, std::abs(p.z));
  if (GetParam().staysOnPlane) {
    EXPECT_LT(farthest, 1e-5f);
  } else {
    EXPECT_GT(farthest, 0.3f);
  }
  // Holds in both modes: the sideways pull may stretch the 2 unit rope by less than 1%.
  EXPECT_LT(rope->CalculateLength(), 2.0f * 1.01f);
}

INSTANTIATE_TEST_SUITE_P(Modes, RopeModes,
                         ::testing::Values(ModeCase{"Mode3D", RopeSolverMode::Mode3D, false},
                                           ModeCase{"Mode2D", RopeSolverMode::Mode2D, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Rope, RestsOnStaticColliders) {
  testing_support::EngineHarness h;
  ParticleRope* rope = nullptr;
  h.LoadScene("rope", [&] {
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition(Vector3(0, -1.5f, 0));
    // Centred at -1.5 and 1 high, the ground has its top face at y = -1. It has no rigidbody and
    // so stays put.
    ground->AddComponent<BoxCollider>()->SetSize(Vector3(10, 1, 10));
    GameObject* solverObject = GameObject::Create("Solver");
    solverObject->AddComponent<RopeSolver>();
    GameObject* ropeObject = GameObject::Create("Rope", solverObject->transform());
    rope = ropeObject->AddComponent<ParticleRope>();
    // Nothing holds this rope, so it falls from y = 0 and only the contact can stop it.
    rope->SetBlueprint(StraightBlueprint(Vector3(-1, 0, 0), Vector3(1, 0, 0), 9));
  });
  h.Step(100, 0.02);
  for (const Vector3& p : rope->particlePositions()) {
    // Particles rest 0.05 above the top face, at -0.95. The limits allow 0.01 of sinking and 0.02
    // of hovering.
    EXPECT_GT(p.y, -1.0f + 0.05f - 0.01f);
    EXPECT_LT(p.y, -1.0f + 0.05f + 0.02f);
  }
}

TEST(RopeBlueprint, GroupsFollowTheNamedControlPoints) {
  RopeBlueprint bp;
  // The repeated name is deliberate: groups are made per control point, so the two "mid" points
  // must not merge.
  const char* names[] = {"start", "mid", "mid", "end"};
  for (int i = 0; i < 4; ++i) {
    RopeControlPoint cp;
    cp.name = names[i];
    cp.position = Vector3(static_cast<float>(i), 0, 0);
    cp.outTangent = vec3::right;
    cp.inTangent = vec3::left;
    bp.path.AddControlPoint(cp);
  }
  bp.particleSpacing = 0.25f;
  bp.Generate();
  // A length of 3 at a spacing of 0.25 gives 12 elements and so 13 particles. The control points
  // are 1 apart, which puts one on every fourth particle: 0, 4, 8, 12.
  ASSERT_EQ(bp.positions().size(), 13u);
  EXPECT_NEAR(bp.length(), 3.0f, 1e-4f);
  ASSERT_EQ(bp.groups().size(), 4u);
  std::vector<int> at;
  for (auto& g : bp.groups()) at.push_back(g->particleIndices.at(0));
  EXPECT_EQ(at, (std::vector<int>{0, 4, 8, 12}));
  EXPECT_EQ(bp.groups()[1]->name, "mid");
  for (size_t i = 0; i < bp.positions().size(); ++i) {
    EXPECT_NEAR(bp.positions()[i].x, 0.25f * static_cast<float>(i), 1e-4f);
    EXPECT_NEAR(bp.positions()[i].y, 0.0f, 1e-6f);
  }
  EXPECT_FLOAT_EQ(bp.masses()[3], 0.1f);

  RopeBlueprint empty;
  // A path without control points generates no particles.
  empty.Generate();
  EXPECT_TRUE(empty.positions().empty());
}

}  // namespace

namespace {

TEST(RopeRenderer, DrawsEachStrandAsATubeInTheRopesLocalSpace) {
  testing_support::EngineHarness h;
  ParticleRope* rope = nullptr;
  RopeRenderer* view = nullptr;
  h.LoadScene("rope", [&] {
    GameObject* solverObject = GameObject::Create("Solver");
    // The offset separates the two spaces: vertices wrongly kept in world space would lie around x
    // = 5 instead of the origin.
    solverObject->transform()->SetPosition(Vector3(5, 0, 0));
    solverObject->AddComponent<RopeSolver>();
    rope = PinnedRope(solverObject, Vector3(0), Vector3(2, 0, 0), 9);
    GameObject* ropeObject = rope->gameObject();
    view = ropeObject->AddComponent<RopeRenderer>();
    view->sides = 6;
  });
  h.Step(3, 0.02);
  Mesh* mesh = view->GetComponent<MeshFilter>()->mesh();
  ASSERT_EQ(mesh, view->mesh().get());
  // Nine rings of 6 vertices plus one extra vertex for each end of the strand make 56.
  EXPECT_EQ(mesh->vertexCount(), 9 * 6 + 2);
  // Vertices are local: the first ring sits around the rope object's origin.
  EXPECT_NEAR(Magnitude(mesh->vertices()[0]), 0.05f, 1e-4f);

  // Element 3 joins particles 3 and 4, so the cut leaves strands of 4 and 5 particles. Each has
  // two ends of its own, hence 9 x 6 + 4 = 58 vertices, written into the same mesh object.
  rope->Tear(3);
  h.Step(1, 0.02);
  EXPECT_EQ(mesh->vertexCount(), (4 + 5) * 6 + 4);
}

}  // namespace
