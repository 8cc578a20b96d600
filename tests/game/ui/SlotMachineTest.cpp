/*
 * Tests the slot machine and its prize panel inside the booted game scene. A prize is reached by
 * raising lastMultiplierReached for a real spin, by calling one of the machine's Give methods
 * directly, or by entering a world that hands out a first prize. The outcome is then read from the
 * panel's texts and holders and from the save data. Claiming a won prize completes the level,
 * while claiming a forced first prize goes back to the throw, and several cases guard that
 * difference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Prefab.h"
#include "engine/render/Animator.h"
#include "engine/render/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/services/DesktopAdMediation.h"
#include "engine/ui/Button.h"
#include "game/core/GameEvents.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/LevelController.h"
#include "game/physics/BoxController.h"
#include "game/core/NamedMeshes.h"
#include "game/core/NamedTextures.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/publishing/Kelvora.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/screens/UIGameplay.h"
#include "game/ui/screens/SlotMachine.h"
#include "game/ui/screens/UISlotMachineReward.h"
#include "game/ui/screens/WatchAdButton.h"
#include "support/EventCounter.h"
#include "support/GameHarness.h"

using namespace game;
using Slot = SlotMachineData::Slot;
using R = SlotRewardType;

namespace {

// The angles stay zero because the cases using these lines look at reward kinds, not at where a
// reel stops.
std::vector<Slot> Line(R a, R b, R c) { return {{0, a}, {0, b}, {0, c}}; }

// Keeps raw pointers into the current scene. A restart replaces that scene, so they must be looked
// up again with Find before further use, as Reload does.
class SlotMachineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_GE(h.StepUntilPlaying(), 0);
    // A fatal failure in SetUp, also one raised inside Find, makes gtest skip the test body, so
    // the bodies can use the pointers without null checks.
    Find();
  }
  void Find() {
    machine = engine::FindObjectOfType<SlotMachine>(true);
    ASSERT_NE(machine, nullptr);
    prize = SceneRefs::uiController()->GetPanel<UISlotMachineReward>(PanelType::SlotMachineUnlock);
    ASSERT_NE(prize, nullptr);
    save = GameManager::saveData();
  }
  void Reload(int world) {
    // The world is written before the restart because the machine decides on a first prize while
    // it is being created.
    save->world = world;
    GameManager::RestartScene();
    h.Step();
    ASSERT_GE(h.StepUntilPlaying(), 0);
    Find();
  }
  bool PrizeOpen() const { return prize->gameObject()->activeInHierarchy(); }
  // Walks the resource list, so that no gun in it is left to be won.
  void OwnAllGuns() {
    for (const GunTemplate& g : SceneRefs::gameResources()->Guns) save->unlocks.UnlockGun(g.data.gunType, false);
  }

  testing_support::GameHarness h;
  SlotMachine* machine = nullptr;
  UISlotMachineReward* prize = nullptr;
  SaveData* save = nullptr;
};

TEST_F(SlotMachineFixture, TheMachineHasThreeReelsAndTheSlotTable) {
  EXPECT_EQ(machine->slotTransforms.size(), 3u);
  EXPECT_EQ(machine->data.slots.size(), 8u);
  EXPECT_EQ(machine->data.allCoins, 100);
}

// The machine's animation events reach its effects: the pull streaks the lever's
// knob until the lever is back, the big hop showers coins.
TEST_F(SlotMachineFixture, ThePullStreaksTheLeverAndTheBigHopShowersCoins) {
  auto* streak = machine->GetComponentInChildren<engine::TrailRenderer>(true);
  engine::Transform* showerAt = machine->transform()->Find("CoinShower");
  ASSERT_TRUE(streak && showerAt);
  auto* shower = showerAt->gameObject()->GetComponent<engine::ParticleSystem>();
  EXPECT_FALSE(streak->emitting);
  // Fires the animation trigger directly, without a spin, so the effects seen below come from the
  // animation and not from the prize logic.
  machine->animator->SetTrigger("Activate");
  h.Step(6);
  EXPECT_TRUE(streak->emitting);
  h.Step(60);
  EXPECT_FALSE(streak->emitting) << "cleared once the lever is back";
  // The pull alone must not start the coin shower; that belongs to the BigReward animation
  // triggered next.
  EXPECT_FALSE(shower->isPlaying());
  machine->animator->SetTrigger("BigReward");
  h.Step(30);
  EXPECT_TRUE(shower->isPlaying());
}

// The payout depends on the number of different kinds, not on the number of coins shown. One kind
// pays 100 if it is coins, two kinds pay 50 and three pay 30, so Gun, Gun, BoxSkin pays 50 without
// a single coin in it. Three guns pay no coins, as the line stands for the item itself, and an
// empty line pays nothing.
TEST_F(SlotMachineFixture, CoinPrizesFollowHowManyKindsTheLineShows) {
  struct Case {
    std::vector<Slot> line;
    int coins;
  } cases[] = {{Line(R::Coins, R::Coins, R::Coins), 100}, {Line(R::Coins, R::Gun, R::Coins), 50},
               {Line(R::Gun, R::Gun, R::BoxSkin), 50},    {Line(R::Coins, R::BoxSkin, R::Gun), 30},
               {Line(R::Gun, R::Gun, R::Gun), 0},         {{}, 0}};
  for (const Case& c : cases) EXPECT_EQ(machine->CoinsFor(c.line), c.coins);
  const auto counts = SlotMachine::GetSlotTypeOccurrences(Line(R::Gun, R::Coins, R::Gun));
  // Gun, Coins, Gun gives two entries, Coins with 1 and Gun with 2. Coins leads although a gun is
  // on the first reel, so reel order plays no part.
  ASSERT_EQ(counts.Count(), 2);
  EXPECT_EQ(counts.begin()->first, R::Coins) << "kinds in their declared order";
  EXPECT_EQ(*counts.Find(R::Gun), 2);
}

// A reel table of nearly all guns: triples are common. Once every priced gun is
// owned none survives; the first reel shows coins instead.
TEST_F(SlotMachineFixture, ATripleOfAPrizeThatCannotBeGivenIsBrokenWithCoins) {
  // If the five slots are equally likely, a reel shows a gun four times in five and a triple comes
  // up with 0.8 * 0.8 * 0.8, about 0.51, or some 30 times in 60 rolls.
  machine->data.slots = {{135, R::Gun}, {135, R::Gun}, {135, R::Gun}, {135, R::Gun}, {0, R::Coins}};
  // A fixed seed makes the rolls repeatable from run to run.
  engine::Random::InitState(7);
  auto triples = [&](int rolls) {
    int n = 0;
    for (int i = 0; i < rolls; ++i) {
      const auto line = machine->RollSlots();
      n += line[0].reward == R::Gun && line[1].reward == R::Gun && line[2].reward == R::Gun;
    }
    return n;
  };
  EXPECT_GT(triples(60), 0) << "locked guns: triples stand";
  OwnAllGuns();
  EXPECT_EQ(triples(200), 0);
  // Locks the guns again, so the zero that follows can only come from the launcher setting and not
  // from guns already owned.
  save->unlocks = Unlocks{};
  Kelvora::remoteConfig().launcher_setting = 1;  // slingshot: item triples never stand
  EXPECT_EQ(triples(200), 0);
}

TEST_F(SlotMachineFixture, ASpinStopsAllReelsOnceAndShowsThePrizeTwoSecondsLater) {
  GameEvents::lastMultiplierReached().Invoke();
  // No frame is stepped in between: the event starts the spin at once.
  EXPECT_TRUE(machine->spinning);
  h.Step(30);
  GameEvents::lastMultiplierReached().Invoke();  // while the reels turn: ignored
  ASSERT_TRUE(h.StepUntil([&] { return !machine->spinning; }, 400));
  EXPECT_EQ(machine->stoppedReels, 3);
  ASSERT_EQ(machine->rolledSlots.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    // The reel ends turned by its slot's angle about its own x axis, whole turns aside.
    const engine::Quaternion expected = engine::Euler(static_cast<float>(machine->rolledSlots[i].angle), 0, 0);
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // dropped. A value above 0.9999 means the two differ by less than about 1.6 degrees.
    EXPECT_GT(std::fabs(glm::dot(machine->slotTransforms[i]->localRotation(), expected)), 0.9999f) << i;
  }
  // Counted from the moment the reels stop. Two seconds are 120 frames at 60 a second, so 110
  // frames are still too early and the next 30 must bring the panel.
  h.Step(110);
  EXPECT_FALSE(PrizeOpen());
  ASSERT_TRUE(h.StepUntil([&] { return PrizeOpen(); }, 30));
  EXPECT_EQ(machine->stoppedReels, 3);
}

TEST_F(SlotMachineFixture, ACoinPrizeIsEarnedAndFliesAndItsClaimFinishesTheWorld) {
  const int coins = save->coins;
  testing_support::EventCounter completed(GameEvents::levelCompleted());
  machine->GiveCoins(100);
  EXPECT_TRUE(PrizeOpen());
  EXPECT_EQ(prize->titleText->text, "COINS");
  EXPECT_EQ(prize->unlockedText->text, "EARNED");
  EXPECT_EQ(prize->coinAmountText->text, "+100 COINS");
  EXPECT_EQ(prize->rarityText->text, "");
  EXPECT_TRUE(prize->coinHolder->gameObject()->activeSelf());
  EXPECT_FALSE(prize->gunHolder->activeSelf());
  // The coins are in the save as soon as the panel opens, before Claim is pressed.
  EXPECT_EQ(save->coins, coins + 100);
  prize->ClaimButton();
  EXPECT_FALSE(PrizeOpen());
  ASSERT_TRUE(h.StepUntil([&] { return completed > 0; }, 60));
}

TEST_F(SlotMachineFixture, ItemPrizesAreUnlockedAndShown) {
  // Begins with skin 0, so that a selected skin other than 0 further down must have come from the
  // prize.
  save->unlocks.UnlockSkin(0, true);
  // A known text is put in first; the gun prize must leave it alone, whereas a coin prize replaces
  // it with EARNED.
  prize->unlockedText->text = "UNLOCKED!";
  machine->GiveGun(false, nullptr);
  ASSERT_TRUE(PrizeOpen());
  EXPECT_EQ(prize->titleText->text, "GUN");
  EXPECT_EQ(prize->unlockedText->text, "UNLOCKED!") << "only coins are earned";
  EXPECT_TRUE(prize->gunHolder->activeSelf());
  EXPECT_FALSE(prize->spinAgainButton->gameObject()->activeSelf());
  // Exactly one model hangs in the holder, and it has to be on the UI layer.
  EXPECT_EQ(prize->gunHolder->transform()->childCount(), 1);
  EXPECT_EQ(prize->gunHolder->transform()->GetChild(0)->gameObject()->layer(), engine::Layers::UI);
  // The won gun is also made the current one, which is how the test learns which gun it was. A won
  // character, below, is unlocked without being selected.
  const GunType won = static_cast<GunType>(save->currentGun);
  EXPECT_TRUE(save->unlocks.IsGunUnlocked(won));
  EXPECT_NE(won, GunType::UMP);

  const int selected = save->currentPlayer;
  machine->GiveCharacter();
  EXPECT_EQ(prize->titleText->text, "CHARACTER");
  EXPECT_TRUE(prize->characterHolder->activeSelf());
  // The same panel serves one prize after another, so setting up a new one has to switch off the
  // holder of the last.
  EXPECT_FALSE(prize->gunHolder->activeSelf());
  EXPECT_EQ(save->currentPlayer, selected) << "a won character is not selected";
  EXPECT_GT(save->unlocks.characterUnlocks.Count(), 1);

  machine->GiveBoxSkin(false);
  EXPECT_EQ(prize->titleText->text, "BOX SKIN");
  EXPECT_TRUE(prize->boxSkinHolder->activeSelf());
  EXPECT_NE(save->unlocks.SelectedSkin(), 0);
  EXPECT_TRUE(save->unlocks.IsSkinUnlocked(save->unlocks.SelectedSkin()));
  EXPECT_FALSE(prize->forcedPrize);
}

// The prize box wears the won skin's own model, not a plain box with a texture name.
TEST_F(SlotMachineFixture, TheBoxSkinPrizeShowsEachSkinsOwnLook) {
  const auto& skins = SceneRefs::gameResources()->boxSkins;
  ASSERT_GT(skins.size(), 1u);
  std::set<const engine::Mesh*> shown;
  // Whatever the model's size, the prize keeps the size of the plain box it replaces.
  auto onScreen = [&] {
    // Longest side of the mesh times the holder's x scale. A model twice as long as the plain box
    // must therefore come with half its scale to keep this value.
    const engine::Vector3 size = prize->boxMeshFilter->sharedMesh()->bounds().size();
    return std::max({size.x, size.y, size.z}) * prize->boxMeshFilter->transform()->localScale().x;
  };
  // Measured before the first SetupBoxSkin call, while the panel still has its plain box.
  const float plain = onScreen();
  const GameResources& resources = *SceneRefs::gameResources();
  for (size_t i = 0; i < skins.size(); ++i) {
    prize->SetupBoxSkin(static_cast<int>(i), false);
    if (const engine::Prefab* look = skins[i].throwable.get()) {
      engine::GameObject* model = engine::Instantiate(*look);
      const engine::MeshFilter* own = model->GetComponentInChildren<engine::MeshFilter>(true);
      EXPECT_EQ(prize->boxMeshFilter->sharedMesh().get(), own->sharedMesh().get()) << "skin " << i;
      // The copy was made just to read its mesh, so it is removed before the next skin is looked
      // at.
      engine::DestroyImmediate(model);
    } else {
      // Without a model: the mesh and the texture the thrown box wears for it.
      EXPECT_EQ(prize->boxMeshFilter->sharedMesh(), NamedMeshes::FindMesh(resources.BoxMeshOfSkin(static_cast<int>(i))));
      ASSERT_NE(NamedTextures::Find(skins[i].skin), nullptr) << skins[i].skin;
      EXPECT_EQ(prize->boxMeshRenderer->sharedMaterial()->mainTexture(), NamedTextures::Find(skins[i].skin));
    }
    shown.insert(prize->boxMeshFilter->sharedMesh().get());
    EXPECT_NEAR(onScreen(), plain, plain * 1e-3f) << "skin " << i;
  }
  // The set drops duplicates, so two skins sharing one mesh would make it smaller than the skin
  // list.
  EXPECT_EQ(shown.size(), skins.size());
}

TEST_F(SlotMachineFixture, NoSkinLeftPaysAllCoinsInstead) {
  save->unlocks.UnlockAllSkins();
  const int coins = save->coins;
  machine->GiveBoxSkin(false);
  EXPECT_EQ(prize->titleText->text, "COINS");
  // With no skin left to give, the payout is the full allCoins amount, the same as for a line of
  // three coins.
  EXPECT_EQ(save->coins, coins + machine->data.allCoins);
}

TEST_F(SlotMachineFixture, EnteringWorldThreeHandsOutTheFirstSkinOnceAndItsClaimReturnsToTheLevel) {
  Reload(3);
  ASSERT_TRUE(h.StepUntil([&] { return PrizeOpen(); }, 120));
  EXPECT_EQ(prize->titleText->text, "BOX SKIN");
  EXPECT_TRUE(prize->forcedPrize);
  // The flag is already set when the panel opens, before Claim, and the second Reload below shows
  // that it stops another prize.
  EXPECT_TRUE(save->didRewardBoxSkin);
  testing_support::EventCounter completed(GameEvents::levelCompleted());
  prize->ClaimButton();
  // A won coin prize completes the level within this same 60-frame span, so a count of zero here
  // shows that the forced prize does not.
  h.Step(60);
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(SceneRefs::uiController()->uiGameplay->gameObject()->activeSelf());
  Reload(3);
  h.Step(120);
  EXPECT_FALSE(PrizeOpen()) << "once per save";
}

// With every skin owned the first-skin prize pays coins instead, and its Claim
// still goes back to the throw: no world is completed without one.
TEST_F(SlotMachineFixture, AFirstPrizeWithNothingToGivePaysCoinsAndReturnsToTheThrow) {
  // Has to come before Reload, since the prize is handed out on entering the world.
  save->unlocks.UnlockAllSkins();
  const int coins = save->coins;
  Reload(3);
  ASSERT_TRUE(h.StepUntil([&] { return PrizeOpen(); }, 120));
  EXPECT_EQ(prize->titleText->text, "COINS");
  EXPECT_EQ(save->coins, coins + machine->data.allCoins);
  testing_support::EventCounter completed(GameEvents::levelCompleted());
  prize->ClaimButton();
  h.Step(60);
  // Falling back to coins must not turn this into an ordinary coin prize, whose Claim would
  // complete the world.
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(save->world, 3);
  EXPECT_TRUE(SceneRefs::uiController()->uiGameplay->gameObject()->activeSelf());
}

// The same coin fallback offers no spin again, and no path of the screen, not
// even the spin's ad answering after all, completes the world with the box on the crane.
TEST_F(SlotMachineFixture, TheFirstPrizesCoinFallbackOffersNoSpinAgainAndNeverFinishesTheWorld) {
  save->unlocks.UnlockAllSkins();
  Reload(3);
  ASSERT_TRUE(h.StepUntil([&] { return PrizeOpen(); }, 120));
  EXPECT_FALSE(prize->spinAgainButton->gameObject()->activeInHierarchy());
  testing_support::EventCounter completed(GameEvents::levelCompleted());
  testing_support::EventCounter spins(GameEvents::lastMultiplierReached());
  // Called directly although its button is hidden, the way a late answer from an ad would arrive.
  prize->SpinAgain();
  // Six seconds at 60 frames a second, far longer than the 30 frames within which a bought spin
  // has to start.
  h.Step(6 * 60);
  EXPECT_EQ(spins, 0) << "the machine does not spin";
  EXPECT_TRUE(prize->forcedPrize);
  // SpinAgain may or may not have closed the panel. It is reopened if needed, so that Claim is
  // tested in both cases.
  if (!PrizeOpen()) SceneRefs::uiController()->Show(PanelType::SlotMachineUnlock);
  prize->ClaimButton();
  h.Step(120);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(save->world, 3);
  EXPECT_FALSE(SceneRefs::levelController()->BoxController()->detached) << "the box is still on the crane";
}

TEST_F(SlotMachineFixture, EnteringWorldFourWithTheCraneGivesTheM16) {
  Reload(4);
  ASSERT_TRUE(h.StepUntil([&] { return PrizeOpen(); }, 120));
  EXPECT_EQ(prize->titleText->text, "GUN");
  EXPECT_TRUE(save->unlocks.IsGunUnlocked(GunType::M16A4));
  // The first gun is not just unlocked but selected as well; currentGun holds the enum value as an
  // integer.
  EXPECT_EQ(save->currentGun, static_cast<int>(GunType::M16A4));
  EXPECT_TRUE(save->didRewardM4);
}

TEST_F(SlotMachineFixture, EnteringWorldFourWithTheSlingshotGivesNoGun) {
  Kelvora::remoteConfig().launcher_setting = 1;
  save->world = 4;
  // The world and the launcher setting must both be in place first, because Awake reads them to
  // decide on the first prize.
  machine->Awake();  // as the machine does when it is created with the world
  // The same 120 frames within which the crane case sees its panel open.
  h.Step(120);
  EXPECT_FALSE(PrizeOpen());
  EXPECT_FALSE(save->didRewardM4);
}

// Spin again for an ad: a failed ad leaves the offer; a watched one spins once
// more and the offer does not come back.
TEST_F(SlotMachineFixture, SpinAgainIsBoughtWithAnAdOnce) {
  auto* ads = h.context().Find<engine::DesktopAdMediation>();
  // In this mode the ad stays up until the test closes it, and closing it early counts as not
  // watched.
  ads->SetInteractive(true);
  machine->GiveCoins(30);
  WatchAdButton* again = prize->spinAgainButton.get();
  EXPECT_EQ(again->Placement(), UISlotMachineReward::kSpinAgainPlacement);
  ASSERT_TRUE(h.StepUntil([&] { return again->IsAdAvailable(); }, 900));
  again->GetComponent<engine::Button>()->Press();
  ASSERT_TRUE(h.StepUntil([&] { return ads->overlay().closable; }, 900));
  ads->Close();
  h.Step(10);
  EXPECT_TRUE(PrizeOpen());
  // The offer is used up by a watched ad, not by the press, so it must still be open after the
  // early close.
  EXPECT_FALSE(prize->spunAgain);

  // Now the ad runs to its end without the test closing it, which earns the spin.
  ads->SetInteractive(false);
  // The next ad loads once the ads' fetch interval has passed.
  ASSERT_TRUE(h.StepUntil([&] { return again->GetComponent<engine::Button>()->interactable(); }, 60 * 60));
  again->GetComponent<engine::Button>()->Press();
  ASSERT_TRUE(h.StepUntil([&] { return prize->spunAgain; }, 1200));
  // The panel closes before the machine spins again, so the panel awaited below belongs to the
  // second result.
  EXPECT_FALSE(PrizeOpen());
  ASSERT_TRUE(h.StepUntil([&] { return machine->spinning; }, 30)) << "the machine spins again";
  ASSERT_TRUE(h.StepUntil([&] { return PrizeOpen(); }, 600));
  // The button stays off on the second result whatever the reels show, because spunAgain is
  // already set.
  EXPECT_FALSE(again->GetComponent<engine::Button>()->interactable()) << "no second offer";
}

}  // namespace
