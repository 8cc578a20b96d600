/*
 * Drives the thrown box by hand through being held, flying, landing, exploding, spilling its
 * contents and wearing a skin. The tests boot the game to get a real crane and box, then call
 * FixedUpdate and OnCollisionEnter directly, so that the velocity and the contact of each step are
 * known. The box carries the flight state: FixedUpdate adds to trailDistance and raises
 * highFlight, and a road contact uses both and clears them. The crane has to let go first, because
 * a held box ignores steps and contacts alike.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/rope/ParticleRope.h"
#include "engine/sequence/Sequences.h"
#include "game/core/GameEvents.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/NamedMeshes.h"
#include "game/core/NamedTextures.h"
#include "game/core/LevelController.h"
#include "game/core/SceneRefs.h"
#include "game/physics/Box.h"
#include "game/physics/BoxTrailOverDistance.h"
#include "game/physics/BoxWithDoors.h"
#include "game/physics/CraneLauncher.h"
#include "game/publishing/Kelvora.h"
#include "support/GameHarness.h"

using namespace game;
using testing_support::GameHarness;

namespace {

// A touch of `other` at `at`, as the physics reports it to the box.
void Touch(Box& box, engine::Collider& other, const engine::Vector3& at) {
  // The point lives on the stack and the collision is given its address, so the touch is delivered
  // before this function returns.
  const engine::Collision::RawPoint point{at, at, engine::vec3::up, 0};
  engine::Collision c(box.Collider(), &other, &point, 1, false, engine::Vector3(0));
  box.OnCollisionEnter(c);
}

// Gives the box something to touch without a Rigidbody. The layer is what matters to the box:
// Ground makes it the road, Default a mere prop.
engine::Collider* Solid(const char* name, int layer) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->SetLayer(layer);
  go->transform()->SetPosition({0, -50, 0});  // out of the way of the real bodies
  return go->AddComponent<engine::BoxCollider>();
}

// A launched box held in the air by hand: nothing but the test moves it.
struct FlyingBox {
  CraneLauncher* crane = nullptr;
  Box* box = nullptr;
  engine::Rigidbody* body = nullptr;
  // Needs `crane` to be set already; box and body stay null until this has run. Gravity goes off
  // so that falling does not add to the velocities the tests set.
  void Launch() {
    crane->Detach();
    box = crane->GetBox();
    body = box->Rigidbody();
    body->SetUseGravity(false);
  }
  // One physics step of the box's own bookkeeping at velocity `v`.
  void StepAt(const engine::Vector3& v) {
    // FixedUpdate takes the velocity from the body, so it is set just before the call. The physics
    // world itself does not step here, and the body stays where it is.
    body->SetVelocity(v);
    box->FixedUpdate();
  }
};

TEST(BoxInFlight, HeldBoxKeepsNoBookkeepingAndIgnoresCollisions) {
  GameHarness h;
  CraneLauncher* crane = h.BootToLauncher<CraneLauncher>();
  ASSERT_NE(crane, nullptr);
  Box* box = crane->GetBox();
  ASSERT_TRUE(box->held);
  engine::Rigidbody* body = box->Rigidbody();
  body->SetVelocity({5, -5, 0});
  box->FixedUpdate();
  EXPECT_EQ(box->trailDistance, 0);
  // Set to values that a road contact would clear on a launched box. The distance of 30 also lies
  // beyond the start of both landing effects, so effects that stay off show that the contact was
  // ignored.
  box->highFlight = true;
  box->trailDistance = 30;
  Touch(*box, *Solid("Road", engine::Layers::Ground), body->position());
  EXPECT_TRUE(box->highFlight);
  EXPECT_EQ(box->trailDistance, 30);
  for (const BoxCollisionEffects& e : box->collisionEffects) EXPECT_FALSE(e.particles->gameObject()->activeSelf());
}

TEST(BoxInFlight, TrailDistanceCountsForwardTravelAndFallingAndShowsThePiecesItHasEarned) {
  GameHarness h;
  FlyingBox f{h.BootToLauncher<CraneLauncher>()};
  ASSERT_NE(f.crane, nullptr);
  f.Launch();
  const float dt = engine::Time::fixedDeltaTime();
  // The gain is the forward speed plus the falling speed. {1, -4} adds 1 + 4 = 5 a second, {2, 3}
  // adds only 2 because climbing counts for nothing, and {-2, 0} takes 2 away.
  struct Case {
    engine::Vector3 v;
    float added;  // per second
  } cases[] = {{{0, 6, 0}, 0}, {{3, 0, 0}, 3}, {{-2, 0, 0}, -2}, {{1, -4, 0}, 5}, {{2, 3, 0}, 2}};
  for (const Case& c : cases) {
    // The distance carries over from row to row, so only the difference belongs to this step.
    const float before = f.box->trailDistance;
    f.StepAt(c.v);
    EXPECT_NEAR(f.box->trailDistance - before, c.added * dt, 1e-4f) << c.v.x << "," << c.v.y;
    EXPECT_EQ(f.box->boxTrail->distance, f.box->trailDistance);
  }
  // The pieces of the trail show from their own distances (4 and 12).
  BoxTrailOverDistance* trail = f.box->boxTrail.get();
  ASSERT_TRUE(trail->gameObject()->activeInHierarchy());
  // At 5 the short piece alone has passed its distance, at 13 both have. The last row is back at
  // 0, where neither has earned its place, and forcing shows them all the same.
  struct Shown {
    float distance;
    bool forceAll;
    bool shortShown, longShown;
  } shown[] = {{3, false, false, false}, {5, false, true, false}, {13, false, true, true}, {0, true, true, true}};
  for (const Shown& s : shown) {
    trail->SetDistance(s.distance);
    trail->ForceAllTrails(s.forceAll);
    // No frame is stepped in this loop, so the pieces are switched by this direct call.
    trail->Update();
    EXPECT_EQ(trail->delayedArray[0].gameObj->activeSelf(), s.shortShown) << s.distance;
    EXPECT_EQ(trail->delayedArray[1].gameObj->activeSelf(), s.longShown) << s.distance;
  }
}

TEST(BoxInFlight, HighFlightEndsOnTheRoadWithAKickOnlyWhenSlowerThanTheLimit) {
  GameHarness h;
  FlyingBox f{h.BootToLauncher<CraneLauncher>()};
  ASSERT_NE(f.crane, nullptr);
  f.Launch();
  const float limit = Kelvora::remoteConfig().box_contact_limit;
  ASSERT_GT(limit, 0);
  engine::Collider* road = Solid("Road", engine::Layers::Ground);
  engine::Collider* prop = Solid("Prop", engine::Layers::Default);
  const float mass = f.body->mass();
  // Below, exactly at and above the limit. The middle speed pins down the edge: a box that moves
  // at the limit itself gets no kick.
  for (float vx : {limit * 0.5f, limit, limit * 2}) {
    // Backwards up high is no high flight; forwards is.
    f.body->SetPosition({f.body->position().x, f.box->highLimit + 1, 0});
    f.StepAt({-1, 0, 0});
    EXPECT_FALSE(f.box->highFlight);
    f.StepAt({1, 0, 0});
    EXPECT_TRUE(f.box->highFlight);
    int hardLandings = 0;
    // The handler writes to a counter that ends with this round, so it is taken off again below.
    // It is attached before the prop touch as well, so a count of 1 also shows that the prop
    // raised no landing.
    auto handle = GameEvents::boxHardLanding() += [&](Box*) { ++hardLandings; };
    Touch(*f.box, *prop, f.body->position());
    EXPECT_TRUE(f.box->highFlight) << "only the road ends a high flight";
    // Set again after the prop touch, because the kick is measured as the change from exactly
    // `vx`.
    f.body->SetVelocity({vx, 0, 0});
    Touch(*f.box, *road, f.body->position());
    GameEvents::boxHardLanding() -= handle;
    EXPECT_EQ(hardLandings, 1);
    EXPECT_FALSE(f.box->highFlight);
    const float kick = f.body->velocity().x - vx;
    if (vx >= limit) {
      EXPECT_NEAR(kick, 0, 1e-4f) << vx;
    } else {
      // The impulse is the missing speed times a factor from 2.5 to 3.5, divided by the mass. At
      // half the limit that is 1.25 to 1.75 times the limit over the mass; the range leaves the
      // factor free within those bounds.
      EXPECT_GE(kick, (limit - vx) * 2.5f / mass - 1e-3f) << vx;
      EXPECT_LE(kick, (limit - vx) * 3.5f / mass + 1e-3f) << vx;
    }
  }
}

TEST(BoxInFlight, LandingEffectsPlayFromTheirDistancesAndTheLandingResetsTheTrail) {
  GameHarness h;
  FlyingBox f{h.BootToLauncher<CraneLauncher>()};
  ASSERT_NE(f.crane, nullptr);
  f.Launch();
  engine::Collider* road = Solid("Road", engine::Layers::Ground);
  ASSERT_EQ(f.box->collisionEffects.size(), 2u);  // from 6 and from 20
  // The effects start at 6 and 20, so 10 plays the small one and 25 plays both. The forced row
  // plays both after no travel at all.
  struct Case {
    float travelled;
    bool forced;
    bool small, big;
  } cases[] = {{5, false, false, false}, {10, false, true, false}, {25, false, true, true}, {0, true, true, true}};
  const engine::Vector3 at(70, 0.2f, 0.5f);
  for (const Case& c : cases) {
    // An effect played in one round stays active, so each round turns both off before it looks at
    // which ones the landing turns on.
    for (BoxCollisionEffects& e : f.box->collisionEffects) e.particles->gameObject()->SetActive(false);
    f.box->trailDistance = c.travelled;
    f.box->ForceAllEffects(c.forced);
    Touch(*f.box, *road, at);
    EXPECT_EQ(f.box->collisionEffects[0].particles->gameObject()->activeSelf(), c.small) << c.travelled;
    EXPECT_EQ(f.box->collisionEffects[1].particles->gameObject()->activeSelf(), c.big) << c.travelled;
    if (c.small) {
      EXPECT_TRUE(f.box->collisionEffects[0].particles->isPlaying());
      EXPECT_NEAR(engine::Distance(f.box->collisionEffects[0].particles->transform()->position(), at), 0, 1e-4f);
    }
    // A landing uses up the distance and the forcing together, so a forced landing affects just
    // that one contact. The trail object itself stays on for the next stretch of flight.
    EXPECT_EQ(f.box->trailDistance, 0);
    EXPECT_FALSE(f.box->forceEffects);
    EXPECT_FALSE(f.box->boxTrail->forceAll);
    EXPECT_TRUE(f.box->boxTrail->gameObject()->activeSelf());
  }
}

TEST(BoxInFlight, ExplodeLeavesAPuffPushesLooseObjectsHidesTheRopeAndShrinksTheBox) {
  GameHarness h;
  FlyingBox f{h.BootToLauncher<CraneLauncher>()};
  ASSERT_NE(f.crane, nullptr);
  f.Launch();
  // Loose and weightless, so any speed it gains comes from the blast.
  engine::GameObject* crate = engine::GameObject::Create("Crate");
  crate->SetLayer(engine::Layers::Debris);
  crate->AddComponent<engine::BoxCollider>();
  auto* crateBody = crate->AddComponent<engine::Rigidbody>();
  crateBody->SetUseGravity(false);
  const engine::Vector3 centre = f.box->VisualHolder()->position();
  // Two units along x from the box, set on the transform and on the body alike. A push away from
  // the box must then show as positive x velocity.
  crate->transform()->SetPosition(centre + engine::Vector3(2, 0, 0));
  crateBody->SetPosition(centre + engine::Vector3(2, 0, 0));
  const int trashBefore = SceneRefs::trashBin()->childCount();
  // Fetched before the explosion, which turns the body's object off; the shrinking is read from
  // this mesh at the end.
  engine::MeshRenderer* mesh = f.box->Renderer();
  // The sequence runs up to its first wait inside this call, so the puff, the hidden body and the
  // hidden rope are checked before any step.
  engine::SequenceHandle explosion = engine::StartSequence(f.crane, f.box->Explode());  // as the launcher runs it
  EXPECT_EQ(SceneRefs::trashBin()->childCount(), trashBefore + 1);
  EXPECT_FALSE(f.body->gameObject()->activeSelf());
  EXPECT_FALSE(f.crane->rope->gameObject()->activeSelf());
  // The push reaches the crate's velocity through the physics, which needs frames to run.
  h.Step(2);
  EXPECT_GT(crateBody->velocity().x, 0.1f) << "the blast pushes away from the box";
  ASSERT_TRUE(h.StepUntil([&] { return !engine::IsSequenceRunning(explosion); }, 120));
  EXPECT_NEAR(mesh->transform()->localScale().x, 0, 1e-4f);
}

TEST(BoxInFlight, DoorBoxSpillsEachDoorsContentsOnceThatDoorHasSwungOpen) {
  GameHarness h;
  ASSERT_GE(h.StepUntilPlaying(), 0);
  // These two are static and outlive the box, so the forcing is switched off again straight after
  // CreateBox. The cast below gives null if index 1 is not a box with doors.
  GameManager::forceSpecificBox() = true;
  GameManager::forcedBoxIndex() = 1;
  LevelController* level = SceneRefs::levelController().get();
  auto* crane = dynamic_cast<CraneLauncher*>(level->BoxController());
  ASSERT_NE(crane, nullptr);
  auto* box = dynamic_cast<BoxWithDoors*>(crane->CreateBox());
  GameManager::forceSpecificBox() = false;
  ASSERT_NE(box, nullptr);
  engine::Transform* upperPanel = box->upperDoor->Find("Panel");
  engine::Transform* lowerPanel = box->bottomDoor->Find("Panel");
  ASSERT_TRUE(upperPanel && lowerPanel);
  // The panels hang weightless while the crane holds the box; letting go is what gives them
  // gravity.
  EXPECT_FALSE(upperPanel->GetComponent<engine::Rigidbody>()->useGravity());
  crane->Detach();
  EXPECT_TRUE(upperPanel->GetComponent<engine::Rigidbody>()->useGravity());
  EXPECT_TRUE(lowerPanel->GetComponent<engine::Rigidbody>()->useGravity());
  // True only if every system plays. An empty list counts as not playing, so a box without
  // contents cannot pass the check for spilled ones.
  auto playing = [](const std::vector<engine::Ref<engine::ParticleSystem>>& contents) {
    for (const auto& ps : contents)
      if (!ps->isPlaying()) return false;
    return !contents.empty();
  };
  // Closed doors keep the contents in, however many steps pass.
  for (int i = 0; i < 3; ++i) box->FixedUpdate();
  EXPECT_FALSE(playing(box->upperContents));
  EXPECT_FALSE(playing(box->lowerContents));
  // Only the upper panel turns, and 20 degrees is enough to count as open. The lower contents must
  // stay in, which shows that each door is judged by its own angle.
  upperPanel->SetLocalEulerAngles({0, 20, 0});
  box->FixedUpdate();
  EXPECT_TRUE(playing(box->upperContents));
  EXPECT_FALSE(playing(box->lowerContents));
}

// A box skin without a model of its own dresses the ordinary box: the first skin
// the default mesh, any other the skin mesh with the skin's texture; a skin without
// an explosion of its own takes the first skin's.
TEST(BoxSkin, SkinWithoutItsOwnModelDressesTheOrdinaryBox) {
  GameHarness h;
  CraneLauncher* crane = h.BootToLauncher<CraneLauncher>();
  ASSERT_NE(crane, nullptr);
  auto texture = std::make_shared<engine::Texture2D>(2, 2);
  // The callback hands out this very texture, so the check below can compare pointers to tell
  // whether the skin's texture was used.
  NamedTextures::Register("test_skin_texture", [texture] { return texture; });
  GameResources* resources = SceneRefs::gameResources().get();
  auto& skins = resources->boxSkins;
  ASSERT_GE(skins.size(), 2u);
  skins[0].throwable = PrefabRef("");
  skins[1].throwable = PrefabRef("");
  skins[1].skin = "test_skin_texture";
  skins[1].explosionEffect = PrefabRef("");
  struct Case {
    int skin;
    std::string mesh;
    bool textured;
  } cases[] = {{0, resources->defaultBoxMesh, false}, {1, resources->skinBoxMesh, true}};
  for (const Case& c : cases) {
    // CreateBox reads the selected skin from the save each time, so a new choice needs no reboot.
    GameManager::saveData()->unlocks.selected_skin = c.skin;
    Box* box = crane->CreateBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->gameObject()->name, "Box_Cardboard(Clone)") << "the world's box type";
    ASSERT_TRUE(NamedMeshes::FindMesh(c.mesh)) << c.mesh;
    EXPECT_EQ(box->Filter()->sharedMesh(), NamedMeshes::FindMesh(c.mesh)) << c.skin;
    EXPECT_EQ(box->Renderer()->sharedMaterial()->mainTexture() == texture, c.textured) << c.skin;
    EXPECT_EQ(box->boxDisappearEffect.name(), skins[0].explosionEffect.name()) << c.skin;
  }
}

}  // namespace
