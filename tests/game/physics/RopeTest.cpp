/*
 * Checks which rope the crane shows for a box, when its sparks switch, when a rope's tube is drawn
 * and how a rope is built between two nodes. The crane tests boot the game to its launcher and
 * read the live crane. The marker tests use a bare engine harness instead, with a solver made by
 * hand and ropes laid along straight two-point blueprints, so no level is involved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/rope/ParticleRope.h"
#include "engine/rope/RopeAttachment.h"
#include "engine/rope/RopeBlueprint.h"
#include "engine/rope/RopeRenderer.h"
#include "engine/rope/RopeSolver.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/LevelController.h"
#include "game/core/SceneRefs.h"
#include "game/physics/Box.h"
#include "game/physics/CraneLauncher.h"
#include "game/physics/Rope.h"
#include "game/physics/RopeHook.h"
#include "support/GameHarness.h"

using namespace game;
using testing_support::EngineHarness;
using testing_support::GameHarness;

namespace {

TEST(CraneRope, EachBoxTemplateHangsFromTheRopeItNames) {
  GameHarness h;
  CraneLauncher* crane = h.BootToLauncher<CraneLauncher>();
  ASSERT_NE(crane, nullptr);
  // With a single template, a crane that ignored the box's rope type could still pass, so at least
  // two are required.
  const size_t boxes = SceneRefs::gameResources()->Boxes.size();
  ASSERT_GE(boxes, 2u);
  GameManager::forceSpecificBox() = true;
  for (size_t i = 0; i < boxes; ++i) {
    // Forcing the index makes the loop visit the templates in turn instead of depending on the
    // crane's own choice.
    GameManager::forcedBoxIndex() = static_cast<int>(i);
    Box* box = crane->CreateBox();
    ASSERT_NE(box, nullptr);
    const std::string name = box->gameObject()->name;
    // The wait gives a box that is not really held time to drop, which the height check at the end
    // of the loop relies on.
    h.Step(90);
    ASSERT_TRUE(crane->rope) << name;
    const Rope* held = crane->rope->GetComponent<Rope>();
    ASSERT_NE(held, nullptr) << name;
    EXPECT_EQ(held->ropeType, box->useRopeType) << name;
    // Counts the active ropes. Exactly one may show, so from the second box on this also proves
    // that the rope of the previous box was hidden again.
    int shown = 0;
    for (const auto& r : crane->ropes) shown += r->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1) << name;
    EXPECT_GT(box->Rigidbody()->position().y, 4.0f) << name << " fell off the crane";
  }
  GameManager::forceSpecificBox() = false;
}

TEST(CraneRope, HookSparksWhileTheHeldBoxSwingsFastAndSparksOnTheRoad) {
  GameHarness h;
  CraneLauncher* crane = h.BootToLauncher<CraneLauncher>();
  ASSERT_NE(crane, nullptr);
  ASSERT_TRUE(crane->hookSparks);
  engine::GameObject* sparks = crane->hookSparks->gameObject();
  engine::Rigidbody* body = crane->GetBoxRigidbody();
  // The speeds bracket the switching point: 20 sparks and 15 does not. The fast case comes first,
  // so the slower ones show the sparks going off again, not just never starting.
  struct Case {
    float speed;
    bool on;
  } cases[] = {{20, true}, {15, false}, {0, false}};
  for (const Case& c : cases) {
    body->SetVelocity({c.speed, 0, 0});
    // Called directly so that it sees the velocity just set, with no physics step in between to
    // alter it.
    crane->FixedUpdate();
    EXPECT_EQ(sparks->activeSelf(), c.on) << c.speed;
  }
  auto* hook = crane->ropeHook->GetComponent<RopeHook>();
  ASSERT_NE(hook, nullptr);
  ASSERT_TRUE(hook->hookHitParticles);
  engine::GameObject* road = engine::GameObject::Create("Road");
  road->SetLayer(engine::Layers::Ground);
  // The trigger callback is handed the collider directly, so no real overlap has to be simulated;
  // the road's layer must be set before this.
  hook->OnTriggerEnter(*road->AddComponent<engine::BoxCollider>());
  EXPECT_TRUE(hook->hookHitParticles->isPlaying());
}

// Notes in each frame's late update whether the rope's tube was being drawn.
class TubeProbe : public engine::Behaviour {
 public:
  engine::Ref<engine::RopeRenderer> tube;
  std::vector<bool> seen;
  // An empty reference is noted as false, so each late update adds one entry whether or not a tube
  // is set.
  void LateUpdate() override { seen.push_back(tube && tube->enabled()); }
};

// Builds a blueprint whose path has just the two ends, a and b. Generate comes last, once both
// points are on the path.
std::shared_ptr<engine::RopeBlueprint> Straight(const engine::Vector3& a, const engine::Vector3& b) {
  auto bp = std::make_shared<engine::RopeBlueprint>();
  engine::RopeControlPoint p;
  p.name = "start";
  p.position = a;
  bp->path.AddControlPoint(p);
  p.name = "end";
  p.position = b;
  bp->path.AddControlPoint(p);
  bp->Generate();
  return bp;
}

TEST(RopeMarker, TubeIsLeftOutOfTheRopesFirstFrame) {
  EngineHarness h;
  engine::GameObject* solver = engine::GameObject::Create("Solver");
  solver->AddComponent<engine::RopeSolver>();
  engine::GameObject* ropeObject = engine::GameObject::Create("Rope", solver->transform());
  ropeObject->AddComponent<engine::ParticleRope>()->SetBlueprint(Straight({0, 0, 0}, {0, -2, 0}));
  ropeObject->AddComponent<engine::MeshRenderer>();
  auto* tube = ropeObject->AddComponent<engine::RopeRenderer>();
  ropeObject->AddComponent<Rope>();
  auto* probe = engine::GameObject::Create("Probe")->AddComponent<TubeProbe>();
  probe->tube = tube;
  h.Step(3);
  EXPECT_EQ(probe->seen, (std::vector<bool>{false, true, true}));
  // A rope switched off before its first frame ends still has its tube back when shown again.
  engine::GameObject* second = engine::GameObject::Create("Rope2", solver->transform());
  second->AddComponent<engine::ParticleRope>()->SetBlueprint(Straight({1, 0, 0}, {1, -2, 0}));
  second->AddComponent<engine::MeshRenderer>();
  auto* secondTube = second->AddComponent<engine::RopeRenderer>();
  second->AddComponent<Rope>();
  // The same probe is pointed at the second tube and its notes cleared, so the single step below
  // leaves exactly one entry.
  probe->tube = secondTube;
  probe->seen.clear();
  h.Step(1);
  EXPECT_EQ(probe->seen, (std::vector<bool>{false}));
  second->SetActive(false);
  second->SetActive(true);
  // No frame is stepped after the off and on switch, so the tube must be restored by the switching
  // itself and not by a later update.
  EXPECT_TRUE(secondTube->enabled());
}

TEST(RopeMarker, GenerateStaticToDynamicSpansTheTwoNodes) {
  EngineHarness h;
  engine::GameObject* solver = engine::GameObject::Create("Solver");
  auto* rs = solver->AddComponent<engine::RopeSolver>();
  engine::GameObject* holder = engine::GameObject::Create("Templates");
  engine::GameObject* tmplObject = engine::GameObject::Create("Elastic", holder->transform());
  auto* tmpl = tmplObject->AddComponent<engine::ParticleRope>();
  // The template runs one unit along x while the nodes lie four apart along z, so a copy that kept
  // the template's path would fail the position checks.
  tmpl->SetBlueprint(Straight({0, 0, 0}, {1, 0, 0}));
  // The template is inactive, so finding the copy active below shows that generating it switches
  // it on.
  tmplObject->SetActive(false);
  engine::Transform* start = engine::GameObject::Create("A")->transform();
  engine::Transform* end = engine::GameObject::Create("B")->transform();
  start->SetPosition({2, 1, 0});
  end->SetPosition({2, 1, 4});
  // Without either node no rope is made: the result is null, not a rope with one loose end.
  EXPECT_EQ(Rope::GenerateStaticToDynamic(*tmpl, *rs, start, nullptr, 1), nullptr);
  EXPECT_EQ(Rope::GenerateStaticToDynamic(*tmpl, *rs, nullptr, end, 1), nullptr);
  struct Case {
    int midPoints;
    std::vector<std::string> names;
  } cases[] = {{0, {"start", "end"}}, {3, {"start", "mid", "mid", "mid", "end"}}};
  for (const Case& c : cases) {
    engine::ParticleRope* rope = Rope::GenerateStaticToDynamic(*tmpl, *rs, start, end, c.midPoints);
    ASSERT_NE(rope, nullptr);
    EXPECT_TRUE(rope->gameObject()->activeSelf());
    // The copy belongs under the solver, not beside its template in the holder.
    EXPECT_EQ(rope->transform()->parent(), solver->transform());
    const auto& points = rope->blueprint()->path.controlPoints();
    ASSERT_EQ(points.size(), c.names.size());
    for (size_t i = 0; i < points.size(); ++i) {
      EXPECT_EQ(points[i].name, c.names[i]);
      // Evenly spaced from start to end, in the copy's own space.
      const engine::Vector3 world = rope->transform()->TransformPoint(points[i].position);
      const float t = static_cast<float>(i) / static_cast<float>(points.size() - 1);
      EXPECT_NEAR(world.z, 4 * t, 1e-4f) << c.midPoints << " point " << i;
      EXPECT_NEAR(world.x, 2, 1e-4f);
    }
    // The order matters here: the first attachment ties the first particle group to the start node
    // as static, the second ties the last group to the end node as dynamic.
    auto attachments = rope->gameObject()->GetComponents<engine::RopeAttachment>();
    ASSERT_EQ(attachments.size(), 2u);
    EXPECT_EQ(attachments[0]->attachmentType(), engine::RopeAttachmentType::Static);
    EXPECT_EQ(attachments[0]->target(), start);
    EXPECT_EQ(attachments[1]->attachmentType(), engine::RopeAttachmentType::Dynamic);
    EXPECT_EQ(attachments[1]->target(), end);
    EXPECT_EQ(attachments[0]->particleGroup(), rope->blueprint()->groups().front());
    EXPECT_EQ(attachments[1]->particleGroup(), rope->blueprint()->groups().back());
  }
}

}  // namespace
