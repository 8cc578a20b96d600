/*
 * Checks the game's data tables and the rules built on them: worlds, unlocks, skin offers, prices,
 * upgrades and slot machine prizes. The fixture loads a scene that holds the resources, then the
 * save, and its tests steer the outcome through that save and the shared remote configuration
 * before asking the tables for an answer. Many answers therefore depend on both the table and what
 * the player owns. The rarity roll is tested on plain numbers, and the shipped data is loaded and
 * written back without the fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/SceneRefs.h"
#include "game/publishing/Kelvora.h"
#include "support/EngineHarness.h"
#include "support/LogCapture.h"

using namespace game;
using testing_support::EngineHarness;
using testing_support::LogCapture;

namespace {

// A scene holding game resources loaded from the shipped data, like the game scene.
class GameResourcesTest : public ::testing::Test {
 protected:
  // The resources are in place before the save is loaded. If they are missing, the fatal check
  // ends the set-up and the test body does not run, so no test works with a null pointer.
  void SetUp() override {
    engine::SceneManager::RegisterScene("R", [] {
      auto* go = engine::GameObject::Create("GameResources");
      go->AddComponent<GameResources>()->LoadFromAssets();
    });
    engine::SceneManager::LoadSceneNow("R");
    resources = SceneRefs::gameResources().get();
    ASSERT_NE(resources, nullptr);
    GameManager::LoadGame();
    save = GameManager::saveData();
  }
  EngineHarness h;
  GameResources* resources = nullptr;
  SaveData* save = nullptr;
};

TEST_F(GameResourcesTest, SecondCopyDestroysItselfAndTheFirstSurvives) {
  // Held by reference object, not by raw pointer, so the check after the load can tell whether the
  // object still lives.
  engine::Ref<GameResources> first(resources);
  engine::SceneManager::LoadScene("R");
  h.Step(2);  // the copy built by the load goes at the end of the next frame
  EXPECT_TRUE(first);
  EXPECT_EQ(SceneRefs::gameResources().get(), first.get());
  // The second copy must not leave its mark either: the shared upgrades pointer still has to lead
  // into the first one, not into the copy that is gone.
  EXPECT_EQ(SceneRefs::upgradesData(), &first->Upgrades);
  EXPECT_EQ(engine::FindObjectsOfType<GameResources>().size(), 1u);
}

TEST_F(GameResourcesTest, WorldsPastTheTableReuseTheLastEntry) {
  resources->worlds.LoadWorlds();
  ASSERT_EQ(resources->worlds.data.worlds.size(), 8u);
  // World 12 is past the eight entries, so it gets the last one.
  EXPECT_FLOAT_EQ(resources->worlds.GetWorld(12).length, 200);
  EXPECT_FLOAT_EQ(resources->worlds.GetWorld(1).length, 50);
  EXPECT_EQ(resources->worlds.GetWorld(3).boxHp, 20);
}

TEST_F(GameResourcesTest, BrokenRemoteWorldsFallBackToTheBuiltInTable) {
  struct Case {
    const char* text;
    const char* logged;
  } cases[] = {{"", "Json is null"}, {"{\"worlds\":[]}", "Json is null"}, {"{broken", "Json could not be read"}};
  // Empty text and valid text with no worlds are reported alike; only text that cannot be parsed
  // has its own message. In each case the eight built-in worlds are there afterwards.
  for (const Case& c : cases) {
    LogCapture logs;
    Kelvora::remoteConfig().worlds_json = c.text;
    resources->worlds.LoadWorlds();
    EXPECT_EQ(resources->worlds.data.worlds.size(), 8u) << c.text;
    EXPECT_TRUE(logs.Contains(c.logged)) << c.text;
  }
}

TEST_F(GameResourcesTest, ObstacleTypesUnlockByWorld) {
  struct Case {
    int world;
    std::vector<SpawnableType> unlocked;
  } cases[] = {
      {1, {SpawnableType::Mine, SpawnableType::Conveyor, SpawnableType::Rocket}},
      {2, {SpawnableType::Mine, SpawnableType::Conveyor, SpawnableType::Rocket, SpawnableType::Drone}},
      {3, {SpawnableType::Mine, SpawnableType::Conveyor, SpawnableType::Rocket, SpawnableType::Drone,
           SpawnableType::Trampoline}},
  };
  for (auto& c : cases) {
    Unlocks u;
    save->world = c.world;
    u.Init();
    EXPECT_EQ(u.GetUnlockedSpawnables(), c.unlocked) << c.world;
    // The table holds all five types whatever the world is. The world only filters the query:
    // three types in world 1, Drone added in world 2, Trampoline in world 3.
    EXPECT_EQ(u.spawnUnlocks.Count(), 5);
  }
  Kelvora::remoteConfig().spawnable_unlocks = "garbage";
  LogCapture logs;
  Unlocks none;
  none.Init();
  // Text that cannot be read unlocks nothing.
  EXPECT_TRUE(none.GetUnlockedSpawnables().empty());
}

TEST_F(GameResourcesTest, SkinOfferOrderAndCounter) {
  Unlocks& u = save->unlocks;
  EXPECT_EQ(u.GetNextSkinToUnlock(), 1);
  u.UnlockSkin(1, false);
  EXPECT_EQ(u.GetNextSkinToUnlock(), 2);
  EXPECT_EQ(u.unlock_screen_shown, 2);
  // Skin 2 offered but not taken comes back only after the other unowned skins.
  std::vector<int> offered;
  for (int i = 0; i < 6; ++i) offered.push_back(u.GetNextSkinToUnlock());
  // Each call moves the counter on by one, so six calls go once round the six skins not owned.
  // Skin 1 is owned and left out, and skin 2, offered just before, comes last.
  EXPECT_EQ(offered, (std::vector<int>{3, 4, 5, 7, 8, 2}));

  Kelvora::remoteConfig().skin_unlock_order = "1,2";
  u.UnlockSkin(2, false);
  EXPECT_FALSE(u.HasSkinsToUnlock());
  LogCapture logs;
  int shown = u.unlock_screen_shown;
  EXPECT_EQ(u.GetNextSkinToUnlock(), 0);
  EXPECT_TRUE(logs.Contains("No unlockable skins found"));
  // The counter moves only when there is something to offer; a failed request leaves it alone.
  EXPECT_EQ(u.unlock_screen_shown, shown);
  Kelvora::remoteConfig().skin_unlock_order = " ";
  EXPECT_FALSE(u.HasSkinsToUnlock());
}

TEST_F(GameResourcesTest, SkinIndicesOutsideTheSkinListAreNeverOffered) {
  Unlocks& u = save->unlocks;
  // The size of the list is the first index past its end, the nearest wrong value from above.
  int count = static_cast<int>(resources->boxSkins.size());
  Kelvora::remoteConfig().skin_unlock_order = "-3," + std::to_string(count) + ",99";
  EXPECT_FALSE(u.HasSkinsToUnlock());
  LogCapture logs;
  EXPECT_EQ(u.GetNextSkinToUnlock(), 0);
  u.UnlockSkin(count, true);
  // An index past the end is refused whole, even with the flag that selects it: neither the owned
  // list nor the selection changes.
  EXPECT_EQ(u.skinUnlocks, (std::vector<int>{0}));
  EXPECT_EQ(u.selected_skin, 0);
  u.selected_skin = 42;  // from a damaged save
  // The stored number stays as it was loaded; the accessor is what turns a wrong one into skin 0.
  EXPECT_EQ(u.SelectedSkin(), 0);
  u.UnlockAllSkins();
  // Skin 0 was owned already, so a size equal to the skin count also shows it is not added twice.
  EXPECT_EQ(static_cast<int>(u.skinUnlocks.size()), count);
}

TEST_F(GameResourcesTest, GunPricesIgnoreGunsWithoutTemplates) {
  Unlocks& u = save->unlocks;
  // Exactly the price of the AK47, so having just enough must count as being able to pay.
  save->coins = 750;
  EXPECT_TRUE(u.HasLockedPricedGun());
  EXPECT_TRUE(u.CanAffordLockedGun()) << "AK47 costs 750";
  for (GunType g : {GunType::M16A4, GunType::Shotgun, GunType::KAR98, GunType::AK47, GunType::M249,
                    GunType::Minigun, GunType::Bazooka})
    u.UnlockGun(g, false);
  // Only the built-in pair for gun 6 is left, and no gun 6 exists.
  EXPECT_FALSE(u.HasLockedPricedGun());
  EXPECT_FALSE(u.CanAffordLockedGun());
  LogCapture logs;
  EXPECT_EQ(resources->GetGun(6), nullptr);
  EXPECT_TRUE(logs.Contains("Gun not found."));
}

TEST_F(GameResourcesTest, EquippingAnOwnedGunStillSelectsIt) {
  save->unlocks.UnlockGun(GunType::UMP, true);
  // Puts the selection back, so the second unlock has something to change. The gun is already
  // owned then, and the count of 1 shows it is not stored again.
  save->currentGun = 0;
  save->unlocks.UnlockGun(GunType::UMP, true);
  EXPECT_EQ(save->currentGun, static_cast<int>(GunType::UMP));
  EXPECT_EQ(save->unlocks.gunUnlocks.Count(), 1);
}

TEST_F(GameResourcesTest, UpgradeValuesClampToTheLastLevel) {
  UpgradesData& up = resources->Upgrades;
  EXPECT_FLOAT_EQ(up.GetValue(UpgradeType::Drag, 0), 0.015f);
  EXPECT_FLOAT_EQ(up.GetValue(UpgradeType::MinePower, 0), 15);
  EXPECT_FLOAT_EQ(up.GetValue(UpgradeType::DroneHeight, 0), 3);
  size_t levels = up.upgrades[0].levels.size();
  // Level 99 is past the table, so the last level's value is used.
  EXPECT_FLOAT_EQ(up.GetValue(UpgradeType::Drag, 99), up.upgrades[0].levels[levels - 1].value);
  UpgradesData empty;
  // Without loaded data, Init fills in a built-in table, which answers for RocketSpeed with value
  // 6 and price 1000 at level 4.
  empty.Init();
  EXPECT_FLOAT_EQ(empty.GetValue(UpgradeType::RocketSpeed, 4), 6);
  EXPECT_EQ(empty.GetPrice(UpgradeType::RocketSpeed, 4), 1000);
  // A type that is not in the table gives 0 instead of failing.
  EXPECT_FLOAT_EQ(empty.GetValue(static_cast<UpgradeType>(42), 0), 0);
  save->upgrades.IncreaseLevel(UpgradeType::MinePower);
  // The current value joins the two sides: the level comes from the save, here raised from 0 to 1,
  // and the value for it from the table.
  EXPECT_FLOAT_EQ(up.GetCurrentValue(UpgradeType::MinePower), up.GetValue(UpgradeType::MinePower, 1));
  EXPECT_EQ(save->upgrades.GetLevel(UpgradeType::Drag), 0);
  EXPECT_EQ(save->upgrades.upgrade_levels.Count(), 1) << "reading a level adds nothing";
}

TEST_F(GameResourcesTest, SpawnPricesComeFromTheRemoteTable) {
  resources->LoadSpawnPrices();
  ASSERT_TRUE(resources->SpawnPrice);
  auto* drone = resources->SpawnPrice->GetPrices(SpawnableType::Drone);
  ASSERT_NE(drone, nullptr);
  EXPECT_EQ(drone->front(), 5);
  LogCapture logs;
  EXPECT_EQ(resources->SpawnPrice->GetPrices(SpawnableType::Invalid), nullptr);
  EXPECT_TRUE(logs.Contains("Type Missing"));
}

TEST(SlotOddsTest, RarityRollBoundaries) {
  struct Case {
    float r, epic, rare;
    Rarity expected;
  } cases[] = {{0.0f, 0.0f, 0.25f, Rarity::Epic},   {0.01f, 0.0f, 0.25f, Rarity::Rare},
               {0.25f, 0.1f, 0.25f, Rarity::Rare},  {0.26f, 0.1f, 0.25f, Rarity::Uncommon},
               {0.1f, 0.1f, 0.25f, Rarity::Epic},   {1.0f, 0.1f, 0.25f, Rarity::Uncommon}};
  // Epic is tried first, then Rare, and both limits belong to their rarity: 0.1 is still Epic and
  // 0.25 still Rare. The limits are not added up: with 0.1 and 0.25, a roll of 0.26 is Uncommon,
  // though it is below 0.35.
  for (auto& c : cases) EXPECT_EQ(SlotMachineData::RollRarity(c.r, c.epic, c.rare), c.expected) << c.r;
}

// The slot machine's gun and character prizes: the last one not owned of the
// rolled rarity; when none is left of it, the first not owned (for guns, the first
// not Epic), and no gun at all when only Epic ones are left and Epic was not rolled.
TEST_F(GameResourcesTest, SlotPrizesAreTheLastUnownedOfTheRolledRarityElseTheDefault) {
  // Fractions that make the roll certain: r lies in [0, 1].
  auto roll = [](Rarity r, float& epic, float& rare) {
    // A limit of 1 takes in every roll and -1 takes in none, so the random part drops out. For
    // Uncommon both are -1.
    epic = r == Rarity::Epic ? 1.0f : -1.0f;
    rare = r == Rarity::Rare ? 1.0f : -1.0f;
  };
  using G = GunType;
  struct GunCase {
    Rarity rolled;
    // The owned guns decide the answer as much as the roll: Rare gives M249 when only UMP is
    // owned, and AK47 once M249 is owned too. In the last row KAR98, Minigun and Bazooka are left,
    // all Epic, so a Rare roll gives nothing.
    std::vector<G> owned;
    G expected;  // Invalid: none
  } guns[] = {
      {Rarity::Rare, {G::UMP}, G::M249},
      {Rarity::Rare, {G::UMP, G::M249}, G::AK47},
      {Rarity::Epic, {G::UMP, G::KAR98, G::Minigun, G::Bazooka}, G::M16A4},
      {Rarity::Uncommon, {G::UMP, G::M16A4}, G::Shotgun},
      {Rarity::Epic, {G::UMP, G::M16A4, G::Shotgun, G::AK47, G::M249}, G::Bazooka},
      {Rarity::Rare, {G::UMP, G::M16A4, G::Shotgun, G::AK47, G::M249}, G::Invalid},
  };
  for (const GunCase& c : guns) {
    // Starts each row with nothing carried over from the guns unlocked in the one before.
    save->unlocks = Unlocks{};
    for (G g : c.owned) save->unlocks.UnlockGun(g, false);
    SlotMachineData slot;
    roll(c.rolled, slot.weaponEpicPercentage, slot.weaponRarePercentage);
    const GunTemplate* prize = slot.GetRandomGun();
    // No prize is turned into Invalid, so rows with and without a prize share one comparison.
    EXPECT_EQ(prize ? prize->data.gunType : G::Invalid, c.expected)
        << "rolled " << static_cast<int>(c.rolled) << ", " << c.owned.size() << " owned";
  }
  using C = CharacterType;
  struct CharacterCase {
    Rarity rolled;
    std::vector<C> owned;
    C expected;
  } characters[] = {
      {Rarity::Epic, {C::SWAT}, C::Granny},
      {Rarity::Epic, {C::SWAT, C::Granny}, C::Rambo},
      {Rarity::Uncommon, {C::SWAT, C::Rambo}, C::Granny},  // the default may be Epic
  };
  for (const CharacterCase& c : characters) {
    save->unlocks = Unlocks{};
    for (C ch : c.owned) save->unlocks.UnlockCharacter(ch, false);
    SlotMachineData slot;
    roll(c.rolled, slot.characterEpicPercentage, slot.characterRarePercentage);
    const Character* prize = slot.GetRandomCharacter();
    // Characters have no empty answer in these rows: the default takes any that is not owned,
    // whatever its rarity. Stopping here on null protects the read below.
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(prize->type, c.expected) << "rolled " << static_cast<int>(c.rolled) << ", " << c.owned.size() << " owned";
  }
}

TEST_F(GameResourcesTest, RandomBoxSkinAdvancesTheOfferOnceOrNotAtAll) {
  SlotMachineData slot;
  // Starts at a value that is no skin, so the checks show that the call writes it.
  int index = -1;
  ASSERT_NE(slot.GetRandomBoxSkin(index), nullptr);
  EXPECT_GT(index, 0);
  // Picking a skin uses up exactly one offer; looking first and then taking must not count twice.
  EXPECT_EQ(save->unlocks.unlock_screen_shown, 1);
  save->unlocks.UnlockAllSkins();
  int before = save->unlocks.unlock_screen_shown;
  // With every skin owned it falls back to skin 0 and leaves the offer counter where it was.
  EXPECT_EQ(slot.GetRandomBoxSkin(index), &resources->boxSkins[0]);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(save->unlocks.unlock_screen_shown, before);
}

TEST(DataAssetsTest, EveryShippedTableLoadsAndRoundTrips) {
  EngineHarness h;
  LogCapture logs;
  auto* go = engine::GameObject::Create("res");
  auto* r = go->AddComponent<GameResources>();
  ASSERT_TRUE(r->LoadFromAssets());
  EXPECT_EQ(logs.Count(engine::LogKind::Error), 0);
  EXPECT_EQ(r->Guns.size(), 8u);
  EXPECT_EQ(r->Players.data.size(), 3u);
  EXPECT_EQ(r->LauncherData.elasticData.size(), 5u);
  EXPECT_EQ(r->Levels.worlds.size(), 8u);
  EXPECT_GE(r->boxSkins.size(), 9u);
  // Eight guns with numbers up to 9: there is no gun 6, so numbers cannot serve as positions in
  // the list.
  for (int gun : {1, 2, 3, 4, 5, 7, 8, 9}) EXPECT_NE(r->GetGun(gun), nullptr) << gun;
  auto back = engine::json::FromJsonText<LevelsData>(engine::json::ToJsonText(r->Levels));
  ASSERT_TRUE(back);
  // The texts are compared, not the objects: writing what was read back must give the same text.
  EXPECT_EQ(engine::json::ToJsonText(*back), engine::json::ToJsonText(r->Levels));
  // Counted apart from the text: chunks left out by the writer would be missing from both texts,
  // and those would still match.
  EXPECT_EQ(back->worlds[3].worldObstacles.chunks.size(), r->Levels.worlds[3].worldObstacles.chunks.size());
}

}  // namespace
