// The small scene behaviours: patrols, spins, channel switching, platform filters.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Gizmos.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/core/Prefab.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/render/Animator.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/ActivateByPlatform.h"
#include "game/audio/AnimationActions.h"
#include "game/audio/Billboard.h"
#include "game/audio/CollisionParticleEffects.h"
#include "game/audio/DisableParticleChild.h"
#include "game/audio/EffectClear.h"
#include "game/audio/MoveMe.h"
#include "game/audio/NormalGizmos.h"
#include "game/audio/PrefabRing.h"
#include "game/audio/Random_Anim_Generator.h"
#include "game/audio/RotateMe.h"
#include "game/audio/Spinner.h"
#include "game/audio/TVChannelSwitcher.h"
#include "game/audio/TextureOffset.h"
#include "game/audio/Twinkle.h"
#include "game/core/GameEvents.h"
#include "game/core/SceneRefs.h"
#include "support/EngineHarness.h"

using engine::Vector3;
using testing_support::EngineHarness;

namespace {

void StepSeconds(EngineHarness& h, double s) { h.Step(static_cast<int>(std::lround(s * 60))); }

// Compares each component on its own with a tolerance of 0.001, so a failure shows which axis is
// off; the text says which check it was.
void ExpectNear(const Vector3& a, const Vector3& b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-3) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3) << what;
  EXPECT_NEAR(a.z, b.z, 1e-3) << what;
}

engine::MeshRenderer* Screen(engine::GameObject& go) {
  return engine::MeshRenderer::AddTo(go, engine::Primitives::Quad(), engine::Material::Create(engine::ShaderKind::Unlit));
}

TEST(MoveMe, WithoutPointsItStaysAndReportsNothing) {
  EngineHarness h;
  auto* go = engine::GameObject::Create("Still");
  go->transform()->SetLocalPosition({1, 2, 3});
  auto* mover = go->AddComponent<game::MoveMe>();
  int reports = 0;
  mover->onNextTarget = [&](const Vector3&, float, float) { ++reports; };
  // Three seconds is 180 frames, time enough for a mover with an empty point list to show a drift
  // or make a report.
  StepSeconds(h, 3);
  EXPECT_EQ(go->transform()->localPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(reports, 0);
}

TEST(MoveMe, GoesOutThroughItsPointsThenBackToTheStartForEver) {
  EngineHarness h;
  auto* parent = engine::GameObject::Create("Parent");
  parent->transform()->SetPosition({10, 0, 0});
  auto* go = engine::GameObject::Create("Patrol", parent->transform());
  auto* mover = go->AddComponent<game::MoveMe>();
  // The points are local to the parent. With the parent at x = 10, p1 is (12, 0, 0) in the world,
  // which is what the reports below carry while the samples compare local positions.
  const Vector3 p1(2, 0, 0), p2(2, 0, 2);
  mover->_movePoints = {{p1, 1, 1}, {p2, 1, 1}};
  std::vector<Vector3> reported;
  mover->onNextTarget = [&](const Vector3& at, float, float) { reported.push_back(at); };
  h.Step();  // Start builds the path; it plays from the next frame
  // Out: wait 0.5, move 1, wait 1, move 1, wait 1; back the same way.
  struct Sample {
    // Each sample falls in a rest, so a frame of delay cannot upset it. Out: p1 is reached at 1.5
    // and left at 2.5, p2 is reached at 3.5. Back: p2 is left at 5.5, p1 is held from 6.5 to 7.5,
    // the start is reached at 8.5. A round takes 9 seconds, so 11.0 is 2.0 of the second round, at
    // p1 again.
    double at;
    Vector3 where;
  } samples[] = {{0.25, {0, 0, 0}}, {2.0, p1}, {4.0, p2}, {5.0, p2}, {7.0, p1}, {8.8, {0, 0, 0}}, {11.0, p1}};
  double now = 0;
  for (const Sample& s : samples) {
    // Only the gap since the last sample is stepped, so the times in the table count from the
    // start of the path and must stay in rising order.
    StepSeconds(h, s.at - now);
    now = s.at;
    ExpectNear(go->transform()->localPosition(), s.where, std::to_string(s.at).c_str());
  }
  ASSERT_GE(reported.size(), 3u);
  ExpectNear(reported[0], Vector3(12, 0, 0), "first report: the first point, in world space");
  ExpectNear(reported[1], Vector3(12, 0, 2), "then the second");
  // The way back passes p1 again, yet the report after p2 is the start: the return is reported
  // once, by its end.
  ExpectNear(reported[2], Vector3(10, 0, 0), "then the start");
}

TEST(TVChannelSwitcher, StepsOneChannelOnEveryThirdHitWithTwoHitsToSwitch) {
  EngineHarness h;
  auto* tv = engine::GameObject::Create("TV");
  engine::MeshRenderer* r = Screen(*tv);
  auto* sw = tv->AddComponent<game::TVChannelSwitcher>();
  // With 2 here the count goes 1, 2, and the next hit steps the channel and brings it back to 0.
  // That makes three hits for each step.
  sw->hitsToSwitch = 2;
  std::vector<float> offsets;
  for (int hit = 1; hit <= 12; ++hit) {
    game::GameEvents::launcherDamaged().Invoke(nullptr);
    if (hit % 3 == 0) offsets.push_back(r->material()->mainTextureOffset().x);
    else
      EXPECT_EQ(sw->hitCount, hit % 3) << hit;
  }
  ASSERT_EQ(offsets.size(), 4u);
  // A channel is a third of the texture wide. The offset goes 2/3, 1, then 1/3 rather than 4/3, so
  // the fourth step lands where the first did.
  const float expected[] = {0.6666667f, 1.0f, 0.33333334f, 0.6666667f};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(offsets[i], expected[i], 1e-6) << i;
  tv->SetActive(false);
  game::GameEvents::launcherDamaged().Invoke(nullptr);
  // The twelfth hit left the count at 0, so a listener still attached would make it 1 here.
  EXPECT_EQ(sw->hitCount, 0) << "not listening while disabled";
}

TEST(Spinner, ReEnablingRestartsTheSpinWithoutStackingASecond) {
  EngineHarness h;
  auto* go = engine::GameObject::Create("Fan");
  auto* spinner = go->AddComponent<game::Spinner>();
  spinner->rotateSpeed = 90;
  StepSeconds(h, 0.5);
  go->SetActive(false);
  go->SetActive(true);
  // A second round of off and on. If each enabling left its spin running, three would add up and
  // turn 135 degrees in the half second measured below, not 45.
  go->SetActive(false);
  go->SetActive(true);
  // One frame lets the restarted spin get going before the starting angle is read.
  h.Step();
  const float before = go->transform()->localEulerAngles().z;
  StepSeconds(h, 0.5);
  // The angle wraps at 360, so the difference can be negative: from 350 to 35 is -315, and adding
  // 360 before the remainder gives the true 45.
  const float turned = std::fmod(go->transform()->localEulerAngles().z - before + 360.0f, 360.0f);
  EXPECT_NEAR(turned, 45, 1.0) << "one tween at 90 degrees a second";
  go->SetActive(false);
  const float stopped = go->transform()->localEulerAngles().z;
  StepSeconds(h, 0.5);
  EXPECT_FLOAT_EQ(go->transform()->localEulerAngles().z, stopped);
}

TEST(RotateMe, IncrementalLoopsKeepTurningAndAPivotIsPutAboveTheObject) {
  EngineHarness h;
  auto* root = engine::GameObject::Create("Root");
  auto* go = engine::GameObject::Create("Sign", root->transform());
  auto* pivot = engine::GameObject::Create("Pivot");
  // The object is off while its fields are filled in, so that enabling it finds the pivot and the
  // target angle already set.
  go->SetActive(false);
  auto* rot = go->AddComponent<game::RotateMe>();
  rot->fakePivot = pivot->transform();
  rot->rotateTo = {0, 90, 0};
  go->SetActive(true);
  EXPECT_EQ(go->transform()->parent(), pivot->transform());
  // The pivot takes the object's old place in the tree: Root, then Pivot, then Sign.
  EXPECT_EQ(pivot->transform()->parent(), root->transform());
  h.Step(2);
  StepSeconds(h, 0.75);
  // A loop covers 90 degrees in half a second, so 0.75 seconds gives 90 + 45 = 135. A loop that
  // began again from 0 would show 45. The tolerance of 6 is two frames of turning, at 3 degrees
  // each.
  EXPECT_NEAR(pivot->transform()->localEulerAngles().y, 135, 6.0) << "past 90: each loop goes on from the last";
  // With a pivot the turn goes to the pivot alone; the object is only carried round and keeps its
  // own local rotation.
  EXPECT_EQ(go->transform()->localEulerAngles(), Vector3(0, 0, 0));
}

TEST(ActivateByPlatform, ShowsAndroidOnlyObjectsOnlyOnAndroid) {
  EngineHarness h;
  auto* androidOnly = engine::GameObject::Create("AndroidOnly");
  // The flag is set after the component is added to an active object, so the choice has to wait
  // for the first frame. Made while adding, it would be the same for both objects.
  androidOnly->AddComponent<game::ActivateByPlatform>()->android = true;
  auto* elsewhere = engine::GameObject::Create("Elsewhere");
  elsewhere->AddComponent<game::ActivateByPlatform>()->android = false;
  h.Step();
  EXPECT_FALSE(androidOnly->activeSelf()) << "a desktop is not Android";
  EXPECT_TRUE(elsewhere->activeSelf());
}

TEST(AnimationActions, CallsTheListedEventsAndIgnoresIndicesOutsideTheList) {
  EngineHarness h;
  auto* actions = engine::GameObject::Create("Anim")->AddComponent<game::AnimationActions>();
  int a = 0, b = 0;
  // Entry 0 holds two callbacks and both must run. Entry 1 is inside the list but its callback is
  // empty, so it has to be skipped rather than called.
  actions->actions = {{{[&] { ++a; }, [&] { ++b; }}}, {{nullptr}}};
  actions->CallEvent(0);
  actions->CallEvent(1);
  actions->CallEvent(2);
  actions->CallEvent(-1);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
}

TEST(TextureOffset, ScrollsByItsSpeedEachFrameOrSetsTheOffsetOnce) {
  EngineHarness h;
  auto* belt = engine::GameObject::Create("Belt");
  engine::MeshRenderer* r = Screen(*belt);
  belt->AddComponent<game::TextureOffset>()->speed = 0.5f;
  StepSeconds(h, 1);
  // 0.5 a second for one second gives 0.5 on the y axis. The shader vector and the main texture
  // offset are both written and must agree.
  EXPECT_NEAR(r->material()->GetVector("_Offset").y, 0.5f, 0.01f);
  EXPECT_NEAR(r->material()->mainTextureOffset().y, 0.5f, 0.01f);

  auto* still = engine::GameObject::Create("Still");
  engine::MeshRenderer* s = Screen(*still);
  // Off until the fields are set: with animating false the offset is applied once, so values that
  // came later could be missed.
  still->SetActive(false);
  auto* off = still->AddComponent<game::TextureOffset>();
  off->animating = false;
  off->offset = {0.25f, 0.5f};
  still->SetActive(true);
  h.Step(10);
  // Compared exactly: ten frames of any scrolling would have moved it off these values.
  EXPECT_EQ(s->material()->mainTextureOffset(), engine::Vector2(0.25f, 0.5f));
}

TEST(Billboard, FacesTheMainCameraOrTurnsAwayWhenFlipped) {
  EngineHarness h;
  auto* cam = engine::GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<engine::Camera>();
  cam->transform()->SetPosition({0, 0, -10});
  auto* facing = engine::GameObject::Create("Sprite")->AddComponent<game::Billboard>();
  auto* flipped = engine::GameObject::Create("Flipped")->AddComponent<game::Billboard>();
  flipped->flipped = true;
  h.Step();
  // The sprites stand at the origin and the camera at z = -10, so the direction towards it is (0,
  // 0, -1). Flipped gives the opposite direction, not a mirrored image.
  ExpectNear(facing->transform()->forward(), {0, 0, -1}, "looks at the camera");
  ExpectNear(flipped->transform()->forward(), {0, 0, 1}, "looks away");
}

TEST(DisableParticleChild, ChildrenShowOnlyWhileTheSystemEmits) {
  EngineHarness h;
  auto* fx = engine::GameObject::Create("Fx");
  auto* ps = fx->AddComponent<engine::ParticleSystem>();
  auto* holder = engine::GameObject::Create("Holder", fx->transform());
  auto* child = engine::GameObject::Create("Glow", holder->transform());
  // The behaviour sits between the system, on its parent, and the glow, its child. It switches the
  // child and not its own object, so it keeps running and can show the child again when emission
  // returns.
  holder->AddComponent<game::DisableParticleChild>();
  ps->emission.enabled = false;
  h.Step();
  EXPECT_FALSE(child->activeSelf());
  ps->emission.enabled = true;
  h.Step();
  EXPECT_TRUE(child->activeSelf());
}

TEST(Twinkle, FadesInAfterItsOwnWaitAndRepeatsEveryWaitPlusASecond) {
  // The wait is random, so several seeds are tried; the bounds and the repeat rule must hold for
  // each.
  for (int seed : {1, 2, 3}) {
    EngineHarness h(seed);
    auto* star = engine::GameObject::CreateWith<engine::RectTransform>("Star")->AddComponent<engine::Image>();
    // Starts as opaque red, so the check for clear white proves that both the colour and the alpha
    // are replaced.
    star->color = engine::Color(1, 0, 0, 1);
    star->gameObject()->AddComponent<game::Twinkle>();
    h.Step();
    EXPECT_EQ(star->color, engine::Color(1, 1, 1, 0)) << "white and clear at first";
    std::vector<int> rises;  // frames where the alpha leaves 0
    float peak = 0, previous = 0;
    // Six seconds is enough for two rises even with the longest wait: the first at 1.5, the next
    // 2.5 later, at 4.0.
    for (int frame = 1; frame <= 6 * 60; ++frame) {
      h.Step();
      // Only the step from exactly 0 to above it counts, so one fade gives one entry however many
      // frames it lasts.
      if (previous == 0 && star->color.a > 0) rises.push_back(frame);
      previous = star->color.a;
      peak = std::max(peak, star->color.a);
    }
    ASSERT_GE(rises.size(), 2u) << seed;
    const float wait = rises[0] / 60.0f;
    EXPECT_GE(wait, 0.5f - 0.02f) << seed;
    EXPECT_LE(wait, 1.5f + 0.02f) << seed;
    // The star's own wait comes back in its period: a wait of 0.5 puts the rises 1.5 seconds, or
    // 90 frames, apart. The tolerance is a little over two frames.
    EXPECT_NEAR((rises[1] - rises[0]) / 60.0f, wait + 1, 0.04f) << seed;
    EXPECT_NEAR(peak, 1.0f, 0.02f);
  }
}

TEST(CollisionParticleEffects, PlaysTheHitWhereItTouchesOnlyTheLayersInItsMask) {
  // The same fall is run twice, with only the floor's layer changed. The mask holds Ground alone,
  // so the second run must touch the floor without any effect.
  for (int floorLayer : {engine::Layers::Ground, engine::Layers::Default}) {
    SCOPED_TRACE(floorLayer);
    EngineHarness h;
    engine::ParticleSystem* hit = nullptr;
    h.LoadScene("t", [&] {
      // The box is 1 high and centred at y = -0.5, so its top is at y = 0, the height expected of
      // the contact point.
      physics_test::MakeBox("Floor", {0, -0.5f, 0}, {10, 1, 10}, floorLayer);
      auto* fx = engine::GameObject::Create("Dust");
      // Parked away from the floor, so its position tells whether the collision moved it.
      fx->transform()->SetPosition({0, 5, 0});
      hit = fx->AddComponent<engine::ParticleSystem>();
      // Without this the system could already be playing, and isPlaying would say nothing about
      // the collision.
      hit->main.playOnAwake = false;
      auto* ball = engine::GameObject::Create("Ball");
      ball->transform()->SetPosition({2, 1, 0});
      // Radius 0.25 at height 1 leaves a fall of 0.75 before the ball touches the floor.
      ball->AddComponent<engine::SphereCollider>()->SetRadius(0.25f);
      physics_test::MakeBody(ball);
      auto* effects = ball->AddComponent<game::CollisionParticleEffects>();
      effects->hitEffect = hit;
      effects->layerMask = engine::LayerMask::Of(engine::Layers::Ground);
    });
    physics_test::StepFixed(h, 40);
    if (floorLayer == engine::Layers::Ground) {
      EXPECT_TRUE(hit->isPlaying());
      ExpectNear(hit->transform()->position(), {2, 0, 0}, "at the contact, on the floor");
    } else {
      EXPECT_FALSE(hit->isPlaying());
      ExpectNear(hit->transform()->position(), {0, 5, 0}, "left where it was");
    }
  }
}

TEST(EffectClear, EmitRestartsTheTrailClearWipesTrailAndParticles) {
  EngineHarness h;
  auto* go = engine::GameObject::Create("Streak");
  auto* trail = go->AddComponent<engine::TrailRenderer>();
  // Much longer than the sixth of a second a move takes, so points go away only by being cleared,
  // not by age.
  trail->time = 10;
  auto* fxGo = engine::GameObject::Create("Sparks");
  auto* ps = fxGo->AddComponent<engine::ParticleSystem>();
  auto* fx = go->AddComponent<game::EffectClear>();
  fx->trailRenderer = trail;
  fx->particleSystem = ps;
  // Ten frames of half a unit each: the trail gets points only if the object really moves while
  // frames pass.
  auto move = [&] {
    for (int i = 0; i < 10; ++i) {
      go->transform()->SetPosition(go->transform()->position() + Vector3(0.5f, 0, 0));
      h.Step();
    }
  };
  move();
  ps->Emit(5);
  ASSERT_GT(trail->positionCount(), 2);
  fx->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
  EXPECT_EQ(ps->particleCount(), 0);
  move();
  // Clear does two things: it wipes the points and stops emission. Moving again adds nothing until
  // Emit is called.
  EXPECT_EQ(trail->positionCount(), 0) << "not emitting after a clear";
  fx->Emit();
  move();
  EXPECT_GT(trail->positionCount(), 2);

  fx->trailRenderer = nullptr;  // either part may be missing
  fx->Emit();
  fx->Clear();
}

TEST(Random_Anim_Generator, FeedsTheStateRandomNumbersOnlyWhereAsked) {
  struct Case {
    bool onEnter, onUpdate;
  } cases[] = {{true, false}, {false, true}, {false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.onEnter) + std::to_string(c.onUpdate));
    EngineHarness h;
    auto controller = std::make_shared<engine::AnimatorController>();
    // Both parameters start at -1, outside the ranges 0 to 1 and 0 to 100, so a value that was not
    // written is plain to see.
    controller->AddFloat("Random_Float", -1);
    controller->AddFloat("Random_Float_Unset", -1);
    auto gen = std::make_shared<game::Random_Anim_Generator>();
    gen->useEnterState = c.onEnter;
    gen->useUpdateState = c.onUpdate;
    controller->AddState("Idle", std::make_shared<engine::AnimationClip>("idle", true)).behaviours.push_back(gen);
    auto* animator = engine::GameObject::Create("Idler")->AddComponent<engine::Animator>();
    animator->SetController(controller);
    std::vector<float> updates;
    for (int i = 0; i < 5; ++i) {
      h.Step();
      // Read after each frame, since the update number is replaced all the time. The number drawn
      // on entry goes to the other parameter and is read once after the loop.
      updates.push_back(animator->GetFloat("Random_Float_Unset"));
    }
    const float entered = animator->GetFloat("Random_Float");
    if (c.onEnter) {
      EXPECT_GE(entered, 0.0f);
      EXPECT_LE(entered, 1.0f);
    } else {
      EXPECT_EQ(entered, -1.0f);
    }
    for (float u : updates) {
      // The range must hold from the first sample on, so the state has to be updated in the very
      // first frame.
      if (c.onUpdate) {
        EXPECT_GE(u, 0.0f);
        EXPECT_LE(u, 100.0f);
      } else {
        EXPECT_EQ(u, -1.0f);
      }
    }
    if (c.onUpdate) {
      EXPECT_NE(updates.front(), updates.back()) << "a fresh number every frame";
    }
  }
}

TEST(PrefabRing, MakesNamedInactiveCopiesUnderItsParentOrTheTrashBin) {
  EngineHarness h;
  engine::Prefab coin("Coin", [] { return engine::GameObject::Create("Coin"); });
  auto* bin = engine::GameObject::Create("Trash");
  // Has to be set before the rings below are made: it is the parent they use when none is given.
  game::SceneRefs::trashBin() = bin->transform();
  auto* holder = engine::GameObject::Create("Holder");

  game::PrefabRing given(coin, "Coin", 3, holder->transform());
  EXPECT_EQ(given.capacity, 3);
  ASSERT_EQ(given.items.size(), 3u);
  EXPECT_EQ(given.nextIndex, 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(given.items[i]->name, "Coin #" + std::to_string(i));
    EXPECT_FALSE(given.items[i]->activeSelf());
    EXPECT_EQ(given.items[i]->transform()->parent(), holder->transform());
  }
  game::PrefabRing defaults(coin, "Spare");
  EXPECT_EQ(defaults.capacity, 10);
  ASSERT_EQ(defaults.items.size(), 10u);
  EXPECT_EQ(defaults.items[9]->transform()->parent(), bin->transform());
  // A negative size gives an empty ring instead of failing.
  game::PrefabRing none(coin, "None", -2);
  EXPECT_TRUE(none.items.empty());
}

}  // namespace

// Debug lines: nothing is kept while gizmos are off; switched on, an object's
// axes and a mover's path are drawn, and the lines in front of the camera
// become screen strips.
TEST(Gizmos, AxesAndPathsDrawOnlyWhileSwitchedOn) {
  testing_support::EngineHarness h;
  game::NormalGizmos* axes = nullptr;
  h.LoadScene("t", [&] {
    auto* cam = engine::GameObject::Create("Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>();
    cam->transform()->SetPosition({1, 1, -10});  // off the forward axis, which would project to a point
    axes = engine::GameObject::Create("Axes")->AddComponent<game::NormalGizmos>();
    auto* mover = engine::GameObject::Create("Mover")->AddComponent<game::MoveMe>();
    // The mover stands at the origin, so its path has two legs: to (2, 0, 0), then up to (2, 2,
    // 0).
    mover->_movePoints = {{{2, 0, 0}, 1, 1}, {{2, 2, 0}, 1, 1}};
  });
  h.Step(2);
  EXPECT_TRUE(engine::Gizmos::lines().empty());
  engine::Gizmos::SetEnabled(true);
  h.Step(1);
  // Sphere: 3 circles of 24; each arrow: its ray and 4 prongs; 3 axes and 2 path legs.
  EXPECT_EQ(engine::Gizmos::lines().size(), 3u * 24 + 5u * 5);
  const auto& lines = engine::Gizmos::lines();
  // Finds the forward axis by its colour and its shape: a blue line exactly one unit along z.
  const bool blueForward = std::any_of(lines.begin(), lines.end(), [](const engine::Gizmos::Line& l) {
    return l.color == engine::Color(0, 0, 1, 1) && glm::length(l.to - l.from - engine::Vector3(0, 0, 1)) < 1e-4f;
  });
  EXPECT_TRUE(blueForward);
  engine::DrawList2D list;
  engine::Gizmos::BuildOverlay(*engine::Camera::main(), 2, list);
  // Each line becomes a strip of two triangles, six indices, so 97 lines give 582 when all are in
  // view.
  EXPECT_EQ(list.indices.size(), lines.size() * 6);
  axes->transform()->SetPosition({0, 0, -30});  // behind the camera
  h.Step(1);
  // The same list is passed again and must be started afresh: strips added to the 582 already
  // there could not end up fewer.
  engine::Gizmos::BuildOverlay(*engine::Camera::main(), 2, list);
  EXPECT_LT(list.indices.size(), lines.size() * 6);
  engine::Gizmos::SetEnabled(false);
  // Switching off drops the lines at once, with no frame in between.
  EXPECT_TRUE(engine::Gizmos::lines().empty());
}
