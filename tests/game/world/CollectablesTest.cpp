/*
 * Tests the coins on the track, then the crane's health bar, the object pool and the small pieces
 * ScaleTiling, LimitingWall and LevelBuildHelper. The coin tests boot the game, let WorldWithCoins
 * reload one world after another until enough coins stand on the track, and look the coins up
 * afresh after a reload, since the save and not the old objects carries over what was picked up.
 * The pool test and the one for the small pieces run on the bare engine harness and build their
 * objects by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "WorldTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TextMesh.h"
#include "game/core/Collectable.h"
#include "game/core/LevelBuildHelper.h"
#include "game/core/LimitingWall.h"
#include "game/core/ObjectPooler.h"
#include "game/core/SaveData.h"
#include "game/core/ScaleTiling.h"
#include "game/physics/CraneLauncher.h"
#include "game/physics/HealthBar.h"
#include "support/EngineHarness.h"

using namespace game;
using testing_support::GameHarness;

namespace {

// The coins standing on the track, by their running number.
std::map<int, Collectable*> Coins() {
  std::map<int, Collectable*> out;
  LevelController* level = SceneRefs::levelController().get();
  // Without a level or its obstacles root the map is empty, so a caller must know there is an
  // entry before it uses begin() or an index.
  if (!level || !level->obstacles) return out;
  for (Collectable* c : level->obstacles->GetComponentsInChildren<Collectable>(true))
    if (!c->collected()) out[c->Index()] = c;
  return out;
}

// Takes the position of the coin's parent rather than its own, because a coin's own transform
// moves once it flies to the box.
std::map<int, engine::Vector3> Placement() {
  std::map<int, engine::Vector3> out;
  for (auto& [id, coin] : Coins()) out[id] = coin->transform()->parent()->position();
  return out;
}

// A world whose chunks carry at least `n` coins.
int WorldWithCoins(GameHarness& h, size_t n) {
  for (int world = 1; world <= 8; ++world) {
    world_test::ReloadWithWorld(h, world);
    h.Step(2);
    if (Coins().size() >= n) return world;
  }
  // Worlds are tried from 1 up, so 0 can't be a real world and means that none of the eight had
  // enough coins. On success the returned world is still the loaded one.
  return 0;
}

}  // namespace

// Coins keep their numbers and places on every reload; those picked up stay
// gone (in the save) until the world is completed.
TEST(Collectables, PickedUpCoinsStayGoneOnEveryReloadOfTheWorld) {
  GameHarness h;
  world_test::BootToLevel(h);
  const int world = WorldWithCoins(h, 4);
  ASSERT_GT(world, 0);
  const std::map<int, engine::Vector3> before = Placement();
  // Numbers 0 and 3 must exist before they are collected below: operator[] on a missing key would
  // insert a null pointer, and Collect() would be called on it.
  ASSERT_EQ(before.begin()->first, 0);
  ASSERT_TRUE(before.count(3));
  const int coins = GameManager::saveData()->coins;
  Coins()[0]->Collect();
  // Coins() is built again here and no longer holds coin 0, yet coin 3 is still found under 3:
  // picking one up does not renumber the rest.
  Coins()[3]->Collect();
  EXPECT_EQ(GameManager::saveData()->coins, coins + 2);
  EXPECT_EQ(GameManager::saveData()->PickedUpCoins, (std::vector<int>{0, 3}));
  world_test::ReloadWithWorld(h, world);
  h.Step(2);
  std::map<int, engine::Vector3> after = Placement();
  // The maps are compared by number and exact position, so a coin that slid into the gap left by 0
  // or 3 would fail the test just as a returning one would.
  std::map<int, engine::Vector3> expected = before;
  expected.erase(0);
  expected.erase(3);
  EXPECT_EQ(after, expected);
}

// One pick-up per coin, however many colliders touch it in the same step.
TEST(Collectables, ACoinPaysOnceAndSendsItsIconToTheCounter) {
  GameHarness h;
  world_test::BootToLevel(h);
  ASSERT_GT(WorldWithCoins(h, 1), 0);
  Collectable* coin = Coins().begin()->second;
  const int id = coin->Index();
  const int coins = GameManager::saveData()->coins;
  engine::Ref<engine::GameObject> object = coin->gameObject();
  // The ground's collider merely stands in for whatever touches the coin. The trigger is called by
  // hand, twice without a step between, so the coin still exists for the second call.
  engine::Collider* any = SceneRefs::levelController()->GetGround()->GetComponent<engine::Collider>();
  coin->OnTriggerEnter(*any);
  coin->OnTriggerEnter(*any);
  EXPECT_EQ(GameManager::saveData()->coins, coins + 1);
  EXPECT_EQ(std::count(GameManager::saveData()->PickedUpCoins.begin(), GameManager::saveData()->PickedUpCoins.end(), id),
            1);
  // The coin's object is gone after this step and its Ref reads false. The raw pointer `coin` must
  // not be used from here on.
  h.Step();
  EXPECT_FALSE(object);
}

// A coin waits while the box is 7 units away or more; once nearer it follows
// the box to the end, even when the box moves away again.
TEST(Collectables, CoinsFlyToANearBoxAndKeepFollowingIt) {
  GameHarness h;
  world_test::BootToLevel(h);
  ASSERT_GT(WorldWithCoins(h, 1), 0);
  auto* launcher = SceneRefs::levelController()->BoxController();
  engine::Rigidbody* body = launcher->GetBoxRigidbody();
  // A kinematic body is not moved by gravity or contacts, so the distances to the box are exactly
  // those set below.
  body->SetIsKinematic(true);
  Collectable* coin = Coins().begin()->second;
  engine::Transform* t = coin->transform();
  const engine::Vector3 boxAt = body->position();
  // 7.5 is just outside the range of 7 and 6.5 below is just inside, which pins the limit from
  // both sides.
  t->SetPosition(boxAt + engine::Vector3(7.5f, 0, 0));
  h.Step(5);
  EXPECT_FALSE(coin->magnetised);
  EXPECT_NEAR(t->position().x, boxAt.x + 7.5f, 1e-4f);
  t->SetPosition(boxAt + engine::Vector3(6.5f, 0, 0));
  h.Step();
  EXPECT_TRUE(coin->magnetised);
  // The box is now about 46 units from the coin, far outside the range that started the pull, so
  // any approach from here shows that the coin stays magnetised.
  body->SetPosition(boxAt + engine::Vector3(-40, 0, 0));
  h.Step(3);
  const float before = engine::Distance(t->position(), body->position());
  // Three steps of 1/60 s at 20 units a second bring the coin 1 unit closer; asking for 0.9 leaves
  // room for rounding.
  h.Step(3);
  const float after = engine::Distance(t->position(), body->position());
  EXPECT_LT(after, before - 0.9f);  // 20 units a second
}

TEST(HealthBarTest, FiveHitPointsShowFourSeparatorsAndHalfPutsTheMarkerMidway) {
  GameHarness h;
  world_test::BootToLevel(h);
  auto* crane = dynamic_cast<CraneLauncher*>(SceneRefs::levelController()->BoxController());
  ASSERT_NE(crane, nullptr);
  HealthBar* bar = crane->healthBar.get();
  ASSERT_NE(bar, nullptr);
  // Separators stand between hit points, so 5 points need 5 - 1 = 4 of them.
  bar->SetupBar(5);
  h.Step();  // the crane's own separators are gone at the end of the frame
  int separators = 0;
  for (engine::Transform* c : bar->bar->children()) separators += c->gameObject()->name == "HpSegment";
  EXPECT_EQ(separators, 4);
  EXPECT_FLOAT_EQ(bar->barHeight, bar->bar->GetComponent<engine::SpriteRenderer>()->size.y);
  // The number shown goes with the crane's health, set to 3 here, while the fraction passed in
  // places the marker and scales the mask.
  crane->health = 3;
  bar->UpdateHealthBar(0.5f);
  EXPECT_NEAR(bar->hpIndicator->localPosition().y, 0, 1e-5f);
  EXPECT_FLOAT_EQ(bar->maskParent->localScale().y, 0.5f);
  EXPECT_EQ(bar->hpText->text, "3");
  // Both marker checks fit y = (fraction - 0.5) * barHeight: 0.5 gives 0, the middle of the bar,
  // and 1 gives barHeight / 2, its top.
  bar->UpdateHealthBar(1);
  EXPECT_FLOAT_EQ(bar->hpIndicator->localPosition().y, bar->barHeight / 2);
}

namespace {

struct PoolFixture : ::testing::Test {
  testing_support::EngineHarness h;
  void SetUp() override {
    engine::Prefab::Register("PoolThing", [] { return engine::GameObject::Create("PoolThing"); });
    engine::Prefab::Register("PoolOther", [] { return engine::GameObject::Create("PoolOther"); });
  }
  General::ObjectPooler* Make(bool expand) {
    engine::GameObject* go = engine::GameObject::Create("Pool");
    // The pool object stays inactive until its item list is set. Activated earlier, the pooler
    // would start with an empty list and fill nothing.
    go->SetActive(false);
    auto* pool = go->AddComponent<General::ObjectPooler>();
    // The order of this list fixes the order of pooledObjects: index 0 is the PoolOther copy, 1
    // and 2 are the PoolThing copies.
    pool->itemsToPool = {{PrefabRef("PoolOther"), 1, false}, {PrefabRef("PoolThing"), 2, expand}};
    go->SetActive(true);
    return pool;
  }
};

TEST_F(PoolFixture, HandsOutFreeCopiesInListOrderAndGrowsOnlyWhenAllowed) {
  for (bool expand : {false, true}) {
    General::ObjectPooler* pool = Make(expand);
    EXPECT_EQ(General::ObjectPooler::I().get(), pool);
    ASSERT_EQ(pool->pooledObjects.size(), 3u);
    for (auto& o : pool->pooledObjects) EXPECT_FALSE(o->activeSelf());
    engine::GameObject* first = pool->GetPooledObject("PoolThing");
    EXPECT_EQ(first, pool->pooledObjects[1].get());
    // Handing out a copy does not reserve it. It counts as taken once the caller activates it, so
    // two requests in a row return the same object.
    EXPECT_EQ(pool->GetPooledObject("PoolThing"), first);  // still free until used
    first->SetActive(true);
    engine::GameObject* second = pool->GetPooledObject("PoolThing");
    EXPECT_EQ(second, pool->pooledObjects[2].get());
    second->SetActive(true);
    engine::GameObject* third = pool->GetPooledObject("PoolThing");
    if (expand) {
      ASSERT_NE(third, nullptr);
      EXPECT_EQ(pool->pooledObjects.size(), 4u);
      EXPECT_EQ(third->name, "PoolThing(Clone)");
    } else {
      EXPECT_EQ(third, nullptr);
    }
    EXPECT_EQ(pool->GetPooledObject("Unknown"), nullptr);
    // The pool must be gone before the second pass, which expects I() to return the newly made
    // one.
    engine::Destroy(pool->gameObject());
    h.Step();
  }
}

TEST(WorldPieces, ScaleTilingLimitingWallAndBuildHelper) {
  testing_support::EngineHarness h;
  // Stretched along x, tiled (1, x) when the piece tiles along its length.
  engine::GameObject* piece = engine::GameObject::Create("Piece");
  // The x scale of 4 ends up as the second tiling value because scaleY is set; the z scale of 2
  // must not show up in the result.
  piece->transform()->SetLocalScale({4, 1, 2});
  engine::MeshRenderer::AddTo(*piece, nullptr, engine::Material::Create(engine::ShaderKind::Lit));
  piece->AddComponent<ScaleTiling>()->scaleY = true;
  h.Step();
  engine::MaterialPropertyBlock block;
  piece->GetComponent<engine::MeshRenderer>()->GetPropertyBlock(block);
  EXPECT_EQ(block.GetVector(engine::ShaderProperty::MainTex_ST), engine::Vector4(1, 4, 0, 0));

  engine::GameObject* wallObject = engine::GameObject::Create("Wall");
  auto* wall = wallObject->AddComponent<LimitingWall>();
  wall->meshes.emplace_back(engine::MeshRenderer::AddTo(*engine::GameObject::Create("Glass", wallObject->transform()),
                                                        nullptr, engine::Material::Create(engine::ShaderKind::Lit)));
  wall->shootText = engine::GameObject::Create("Shoot", wallObject->transform());
  wall->dontShootText = engine::GameObject::Create("DontShoot", wallObject->transform());
  wall->Limited(true);
  h.Step(2);
  EXPECT_EQ(wall->meshes[0]->material()->color(), engine::Color(0, 1, 0, 0.3f));
  EXPECT_TRUE(wall->shootText->activeSelf());
  EXPECT_FALSE(wall->dontShootText->activeSelf());
  wall->Limited(false);
  h.Step();
  EXPECT_EQ(wall->meshes[0]->material()->color(), engine::Color(1, 0, 0, 0.3f));
  EXPECT_FALSE(wall->shootText->activeSelf());

  engine::GameObject* built = engine::GameObject::Create("Built");
  built->SetActive(false);
  // The child is added while the parent is inactive, so it is already there when the helper wakes.
  // Both Refs read false once the helper has removed the child and itself.
  engine::Ref<engine::GameObject> ground = engine::GameObject::Create("Ground", built->transform());
  engine::Ref<LevelBuildHelper> helper = built->AddComponent<LevelBuildHelper>();
  built->SetActive(true);
  h.Step();
  EXPECT_FALSE(ground);
  EXPECT_FALSE(helper);
}

}  // namespace
