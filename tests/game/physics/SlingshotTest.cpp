#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Finger.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TextMesh.h"
#include "engine/rope/ParticleRope.h"
#include "game/core/GameEvents.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/LevelController.h"
#include "game/core/NamedMeshes.h"
#include "game/core/Player.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/physics/Box.h"
#include "game/physics/CraneLauncher.h"
#include "game/physics/ElasticLauncher.h"
#include "game/publishing/Kelvora.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIPanel.h"
#include "support/EventCounter.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"
#include "support/ScriptedHaptics.h"
#include "support/Panels.h"

using namespace game;
using testing_support::GameHarness;

namespace {

BoxController* CurrentLauncher() {
  LevelController* level = SceneRefs::levelController().get();
  return level ? level->BoxController() : nullptr;
}

// Boots, switches the remote launcher setting and reloads into that mode.
BoxController* BootInMode(GameHarness& h, int launcherSetting) {
  EXPECT_GE(h.StepUntilPlaying(), 0);
  Kelvora::remoteConfig().launcher_setting = launcherSetting;
  engine::Ref<LevelController> first = SceneRefs::levelController().get();
  GameManager::RestartScene();
  EXPECT_TRUE(h.StepUntil([&] { return !first && SceneRefs::levelController(); }, 600));
  EXPECT_GE(h.StepUntilPlaying(), 0);
  h.Step(2);  // the launcher has had its first frame
  return CurrentLauncher();
}

ElasticLauncher* BootSlingshot(GameHarness& h) { return dynamic_cast<ElasticLauncher*>(BootInMode(h, 1)); }

// A finger moving by `delta` screen pixels in one frame, as the player's character hears it.
void Drag(const engine::Vector2& delta) {
  engine::Finger finger;
  finger.screenPosition = delta;
  SceneRefs::player()->ReceiveInput(&finger, true);
}

void Lift() {
  engine::Finger finger;
  SceneRefs::player()->ReceiveInput(&finger, false);
}

// Screen pixels that move the held box by `local` (back is negative x, down negative y).
engine::Vector2 PixelsFor(const ElasticLauncher& s, const engine::Vector2& local) {
  const engine::Vector2 unit = ElasticLauncher::DragDelta({1, 1});
  return {local.x * s.tension / s.sensitivityX / unit.x, local.y * s.tension / s.sensitivityY / unit.y};
}

engine::Vector3 BoxLocal(const ElasticLauncher& s) { return s.GetBox()->transform()->localPosition(); }

using testing_support::CloseWhenOpen;
using testing_support::PanelOpen;

}  // namespace

TEST(Slingshot, SlingshotModeBuildsTheElasticLauncherWithTheBoxHeldBetweenTwoBands) {
  GameHarness h;
  ElasticLauncher* s = BootSlingshot(h);
  ASSERT_NE(s, nullptr);
  ASSERT_NE(s->GetBox(), nullptr);
  EXPECT_EQ(s->GetBox()->gameObject()->name, "Box_Slingshot(Clone)");
  EXPECT_TRUE(s->GetBoxRigidbody()->isKinematic());
  ASSERT_EQ(s->elasticRopes.size(), 2u);
  for (auto& r : s->elasticRopes) EXPECT_GT(r->elementCount(), 0);
  // The character steps aside and there is no gun wall in this mode.
  EXPECT_FALSE(SceneRefs::player()->gameObject()->activeSelf());
  EXPECT_EQ(SceneRefs::levelController()->LimitingWall(), nullptr);
  EXPECT_FLOAT_EQ(s->sensitivityY, Kelvora::remoteConfig().elastic_sensitivity * engine::Screen::dpi());
}

// The pull moves the box back and down only, and never past the circle round the rest point.
// Both launchers carry the meter's plate, which fades in with the text at the launch.
// A save naming a slingshot skin the game does not have still gets a slingshot to
// throw with: the default skin, named in the save from then on, with a warning.
TEST(Slingshot, ASavedSkinTheGameLacksIsRepairedToTheDefault) {
  for (int saved : {99, -1}) {
    GameHarness h;
    ASSERT_GE(h.StepUntilPlaying(), 0);
    GameManager::saveData()->currentElastic = saved;
    testing_support::LogCapture log;
    ElasticLauncher* s = BootSlingshot(h);
    ASSERT_NE(s, nullptr) << saved << ": the level has a launcher";
    EXPECT_NE(s->GetBox(), nullptr) << saved;
    EXPECT_EQ(GameManager::saveData()->currentElastic, static_cast<int>(ElasticSkinType::Default)) << saved;
    EXPECT_EQ(log.Count(engine::LogKind::Warning), 1) << saved;
    EXPECT_TRUE(log.Contains("The saved slingshot skin " + std::to_string(saved))) << saved;
  }
}

TEST(Slingshot, EachLauncherCarriesAMeterPlateThatFadesInWithTheText) {
  for (int mode : {0, 1}) {
    GameHarness h;
    BoxController* launcher = BootInMode(h, mode);
    ASSERT_NE(launcher, nullptr);
    ASSERT_TRUE(launcher->distanceMeter) << mode;
    ASSERT_TRUE(launcher->distanceMeterText) << mode;
    EXPECT_EQ(launcher->distanceMeter->color.a, 0) << mode;
    launcher->Detach();
    if (mode == 0) {  // the slingshot's own release shows the meter; its bare detach does not
      h.Step(30);
      EXPECT_NEAR(launcher->distanceMeter->color.a, BoxController::meterAlpha, 1e-3f);
      EXPECT_NEAR(launcher->distanceMeterText->color.a, 1, 1e-3f);
    }
    // The plate rides with the box (placed for the view of the frame before, which
    // the camera has since moved on from a little), and the text with the plate.
    h.Step(1);
    EXPECT_LT(engine::Distance(launcher->distanceMeter->transform()->position(),
                               launcher->MeterPosition(launcher->GetBoxVisual()->position(), engine::Camera::main())),
              1.0f);
    EXPECT_EQ(launcher->distanceMeterText->transform()->parent(), launcher->distanceMeter->transform());
  }
}

TEST(Slingshot, DragStaysBehindAndBelowTheOriginAndInsideTheCircle) {
  GameHarness h;
  ElasticLauncher* s = BootSlingshot(h);
  ASSERT_NE(s, nullptr);
  Drag(PixelsFor(*s, {1.0f, 2.0f}));  // forwards and up
  EXPECT_EQ(BoxLocal(*s), engine::Vector3(0));
  Drag(PixelsFor(*s, {-6.0f, -2.0f}));  // far beyond the limit, back and down
  const engine::Vector3 p = BoxLocal(*s);
  EXPECT_NEAR(engine::Magnitude(p), std::sqrt(10.0f), 1e-4f);
  EXPECT_NEAR(p.y / p.x, 2.0f / 6.0f, 1e-4f);  // same direction
  // Its right axis points away from the rest point, along the throw.
  EXPECT_NEAR(engine::Dot(s->GetBox()->transform()->right(), engine::Normalized(-p)), 1.0f, 1e-4f);
  EXPECT_TRUE(s->fullStretch);
}

// Held in a pull the phone ticks: not while the band is slack, light pulses every
// 0.2 s while the stretch is below half, medium ones every 0.1 s above it.
TEST(Slingshot, AHeldPullTicksFasterTheFurtherTheBandIsStretched) {
  GameHarness h;
  engine::ScriptedHaptics haptics;
  h.context().SetService<engine::HapticsPlugin>(&haptics);
  ElasticLauncher* s = BootSlingshot(h);
  ASSERT_NE(s, nullptr);
  const float reach = s->LimitLength();
  const engine::Vector2 back = engine::Normalized(engine::Vector2(-3, -1));
  struct Hold {
    float share;  // of the reach, from the rest point
    int fewest, most;  // ticks in one second
  } holds[] = {{0.5f, 0, 0}, {0.7f, 4, 6}, {0.95f, 9, 11}};
  engine::Vector2 at{0, 0};
  for (const Hold& hold : holds) {
    const engine::Vector2 to = back * (reach * hold.share);
    Drag(PixelsFor(*s, to - at));
    at = to;
    const size_t before = haptics.executed().size();
    for (int frame = 0; frame < 60; ++frame) {
      h.Step();
      Drag({0, 0});
    }
    const int ticks = static_cast<int>(haptics.executed().size() - before);
    EXPECT_GE(ticks, hold.fewest) << hold.share;
    EXPECT_LE(ticks, hold.most) << hold.share;
  }
}

// A release throws the box forwards and up, faster the further it was pulled;
// a barely pulled band throws nothing and the drag goes on.
TEST(Slingshot, ReleaseThrowsTheBoxWithASpeedThatGrowsWithThePull) {
  float speeds[2] = {0, 0};
  const engine::Vector2 pulls[2] = {{-1.5f, -0.5f}, {-3.0f, -1.0f}};
  for (int i = 0; i < 2; ++i) {
    GameHarness h;
    ElasticLauncher* s = BootSlingshot(h);
    ASSERT_NE(s, nullptr);
    Drag(PixelsFor(*s, {-0.3f, 0}));
    Lift();
    EXPECT_FALSE(s->released);  // within 0.4 of the origin
    Drag(PixelsFor(*s, pulls[i] - engine::Vector2(-0.3f, 0)));
    testing_support::EventCounter launched(GameEvents::boxLaunched());
    const int launches = GameManager::saveData()->launch_count;
    Lift();
    ASSERT_TRUE(s->released);
    EXPECT_EQ(launched, 1);
    EXPECT_EQ(GameManager::saveData()->launch_count, launches + 1);
    engine::Rigidbody* body = s->GetBoxRigidbody();
    EXPECT_FALSE(body->isKinematic());
    const engine::Vector3 v = body->velocity();
    EXPECT_NEAR(v.x, -5 * pulls[i].x, 1e-3f);
    EXPECT_NEAR(v.y, -5 * pulls[i].y, 1e-3f);
    speeds[i] = engine::Magnitude(v);
    // Once the box passes the frame the bands part, and a second release does nothing.
    ASSERT_TRUE(h.StepUntil([&] { return s->torn; }, 120));
    Lift();
    EXPECT_EQ(GameManager::saveData()->launch_count, launches + 1);
    h.Step(30);
    EXPECT_GT(s->distance, 0);
  }
  EXPECT_GT(speeds[1], speeds[0] * 1.9f);
}

// Held at full stretch the frame shakes harder each second; past 4 s the bands
// snap and fling the box backwards, which voids the throw.
TEST(Slingshot, HoldingAtFullStretchShakesThenSnapsBackwards) {
  GameHarness h;
  ElasticLauncher* s = BootSlingshot(h);
  ASSERT_NE(s, nullptr);
  Drag(PixelsFor(*s, {-3.0f, -1.0f}));
  ASSERT_TRUE(s->fullStretch);
  const float amplitudes[] = {0, 0.2f, 0.4f, 1.2f};
  for (int second = 0; second < 4; ++second) {
    h.Step(30);
    EXPECT_FLOAT_EQ(s->shakeAmplitude, amplitudes[second]) << second;
    h.Step(30);
  }
  EXPECT_FALSE(s->released);
  testing_support::EventCounter failed(GameEvents::throwFailed());
  ASSERT_TRUE(h.StepUntil([&] { return s->released; }, 10));
  EXPECT_TRUE(s->torn);
  EXPECT_FALSE(s->fullStretch);
  EXPECT_LT(s->GetBoxRigidbody()->velocity().x, 0);  // backwards
  EXPECT_TRUE(h.StepUntil([&] { return failed > 0; }, 300));
}

TEST(Slingshot, LeavingFullStretchResetsTheHoldTime) {
  GameHarness h;
  ElasticLauncher* s = BootSlingshot(h);
  ASSERT_NE(s, nullptr);
  Drag(PixelsFor(*s, {-3.0f, -1.0f}));
  h.Step(60);
  EXPECT_GT(s->holdTime, 0.9f);
  Drag(PixelsFor(*s, {0.8f, 0}));  // eased off, still tinted
  EXPECT_FALSE(s->fullStretch);
  EXPECT_EQ(s->holdTime, 0);
  ASSERT_FALSE(s->elasticRenderers.empty());
  const engine::Color tint = s->elasticRenderers.front()->material()->color();
  EXPECT_LT(tint.g, 1.0f);
  EXPECT_GT(tint.g, 0.5f);
}

// The slingshot's box is the first slingshot template that the selected skin's
// throwable names, else the first; the frame wears the saved slingshot skin.
TEST(Slingshot, BoxTemplateAndFrameFollowTheSelectedSkins) {
  GameHarness h;
  ElasticLauncher* s = BootSlingshot(h);
  ASSERT_NE(s, nullptr);
  GameResources* resources = SceneRefs::gameResources().get();
  EXPECT_EQ(s->GetBoxTemplate(), resources->SlingshotBoxes.front().get());
  GameManager::saveData()->currentElastic = static_cast<int>(ElasticSkinType::Totem);
  s->ChangeMesh();
  auto* filter = s->transform()->GetChild(0)->GetChild(0)->GetComponent<engine::MeshFilter>();
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(filter->sharedMesh(), NamedMeshes::FindMesh("slingshot_totem"));
  // Every skin the launcher table lists has its look and its preview.
  for (const ElasticLauncherSkin& skin : resources->LauncherData.elasticData) {
    EXPECT_TRUE(NamedMeshes::FindMesh(skin.mesh)) << skin.mesh;
    EXPECT_TRUE(NamedMeshes::FindMaterial(skin.material)) << skin.material;
    EXPECT_TRUE(skin.preview) << skin.preview.name();
    EXPECT_TRUE(skin.launcher) << skin.launcher.name();
  }
}

// The remote setting picks the launcher; with the rotation on and one round each,
// every completed world swaps crane and slingshot.
TEST(Slingshot, CompletedWorldsSwapCraneAndSlingshotWhenTheRotationIsOn) {
  GameHarness h;
  BoxController* launcher = BootInMode(h, 0);
  ASSERT_NE(dynamic_cast<CraneLauncher*>(launcher), nullptr);
  RemoteGameConfig& config = Kelvora::remoteConfig();
  config.launcher_change_mode = true;
  config.launcher_crane_rounds = 1;
  config.launcher_slingshot_rounds = 1;
  const bool expectSlingshot[2] = {true, false};
  for (bool slingshot : expectSlingshot) {
    LevelController* level = SceneRefs::levelController().get();
    BoxController* current = level->BoxController();
    current->Detach();
    engine::Rigidbody* body = current->GetBoxRigidbody();
    body->SetIsKinematic(true);
    body->SetPosition({level->GetFinishBounds().min().x + 5, 0.6f, 0});
    engine::Ref<LevelController> first = level;
    ASSERT_TRUE(CloseWhenOpen(h, PanelType::Highscore));
    ASSERT_TRUE(CloseWhenOpen(h, PanelType::WorldCompleted));
    ASSERT_TRUE(h.StepUntil([&] { return !first && SceneRefs::levelController(); }, 600));
    ASSERT_GE(h.StepUntilPlaying(), 0);
    EXPECT_EQ(config.launcher_setting, slingshot ? 1 : 0);
    EXPECT_EQ(CurrentLauncher()->IsSlingshot(), slingshot);
    EXPECT_EQ(GameManager::saveData()->launcher_crane_rounds_passed, 0);
    EXPECT_EQ(GameManager::saveData()->launcher_slingshot_rounds_passed, 0);
  }
}

// The distance meter stands over the box; for a box high in the view, where the
// meter would slide under the HUD's level pill and bar, it stands beside the box,
// on the screen and clear of that band.
TEST(DistanceMeter, StandsOverTheBoxOrBesideItBelowTheHudsTopBand) {
  GameHarness h;
  BoxController* launcher = BootInMode(h, 0);
  ASSERT_NE(launcher, nullptr);
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const engine::Vector3 low = camera->ViewportToWorldPoint({0.5f, 0.35f, 12});
  EXPECT_LT(engine::Distance(launcher->MeterPosition(low, camera), low + launcher->distanceMeterOffset), 1e-4f);
  for (float x : {0.3f, 0.5f, 0.7f}) {
    SCOPED_TRACE(x);
    const engine::Vector3 high = camera->ViewportToWorldPoint({x, 0.72f, 12});
    const engine::Vector3 meter = camera->WorldToViewportPoint(launcher->MeterPosition(high, camera));
    EXPECT_LT(meter.y, BoxController::kMeterTopBand);
    EXPECT_GE(meter.x, 0.25f);
    EXPECT_LE(meter.x, 0.75f);
    EXPECT_GT(std::fabs(meter.x - x), 0.1f);  // beside the box, not over it
  }
}
