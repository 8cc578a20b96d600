/*
 * Boots the game to a level and checks how the HUD, its offers, the box indicator and the world
 * texts follow the save, the remote settings and the game events. A typical test boots, edits the
 * save, reloads so that the HUD is built from it, and fetches hud() again because the reload
 * replaces the scene. It then raises events directly or calls the HUD, and steps frames until
 * fades, slides and scripted ad answers have run. Offers are decided when the HUD is enabled, so
 * ad tests wait for a ready ad and switch the HUD off and on. The bar's width and the indicator's
 * edge point are plain calculations, tested without a game.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/camera/CameraBrain.h"
#include "engine/core/Objects.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "game/core/GameResources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameEvents.h"
#include "game/core/LevelController.h"
#include "game/core/Player.h"
#include "game/physics/Gun.h"
#include "game/publishing/Kelvora.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Screen.h"
#include "game/ui/screens/WorldTextHelper.h"
#include "game/physics/BoxController.h"
#include "game/content/bot/BotFinger.h"
#include "support/EventCounter.h"
#include "game/ui/screens/UIBoxIndicator.h"
#include "game/ui/screens/UIBoxTracker.h"
#include "game/ui/framework/UIPanel.h"
#include "game/ui/screens/UICurrencies.h"
#include "game/ui/screens/UILoadoutCell.h"
#include "game/ui/screens/UIProgressSection.h"
#include "game/ui/screens/UISlingshotTutorial.h"
#include "HudFixture.h"

using namespace game;
using hud_test::HudTest;

namespace {

// The bar shows progress by its width, so this is the value the distance tests compare.
float Width(const UIProgressSection* s) { return s->rectTransform->sizeDelta().x; }

TEST_F(HudTest, ControlsSwapAtTheFirstTouchAndHideWhenTheRunEnds) {
  Boot();
  // Level 4 shows the inventory and weapon shop buttons; the next test has them hidden at level 3.
  save().level = 4;
  Reload();
  UIGameplay* g = hud();
  EXPECT_TRUE(Active(g->settingsBtn.get()));
  EXPECT_FALSE(Active(g->pauseBtn.get()));
  EXPECT_FALSE(Active(g->upgradesBtn.get()));  // only with the upgrades test switch
  for (auto* b : {g->inventoryBtn.get(), g->weaponShopBtn.get(), g->customizeBtn.get()}) EXPECT_TRUE(Active(b));
  // The label takes its number from the save's world, not its level: level is 4 here while world
  // is still 1.
  EXPECT_EQ(g->level->text, "LEVEL 1");
  EXPECT_EQ(g->holdToShootText->text, "HOLD TO SHOOT");

  GameEvents::firstInput().Invoke();
  // Half a second is 30 frames, enough for the menu to fade and the side buttons to slide out. A
  // button goes inactive at the end of its slide, so checking at once would be too early.
  Seconds(0.5);
  EXPECT_TRUE(Active(g->pauseBtn.get()));
  EXPECT_FALSE(Active(g->settingsBtn.get()));
  for (auto* b : {g->inventoryBtn.get(), g->weaponShopBtn.get(), g->customizeBtn.get()}) EXPECT_FALSE(Active(b));
  EXPECT_FLOAT_EQ(g->menu->alpha, 0);

  // The end of the run hides the pause button without bringing the settings button back.
  GameEvents::levelFailed().Invoke();
  EXPECT_FALSE(Active(g->pauseBtn.get()));
  EXPECT_FALSE(Active(g->settingsBtn.get()));
}

TEST_F(HudTest, EarlyLevelsKeepTheGunButtonsAndFullSaveShowsUpgrades) {
  Boot();
  save().level = 3;
  save().debug.enabled_upgrades_test = true;
  save().world = 2;
  // Adds the second line of the level label, checked below together with world 2.
  save().nextLevelSpecial = true;
  Reload();
  UIGameplay* g = hud();
  EXPECT_FALSE(Active(g->inventoryBtn.get()));
  EXPECT_FALSE(Active(g->weaponShopBtn.get()));
  EXPECT_TRUE(Active(g->customizeBtn.get()));
  EXPECT_TRUE(Active(g->upgradesBtn.get()));
  EXPECT_EQ(g->level->text, "LEVEL 2\n<color=#FDDF21>Bonus Level</color>");
}

TEST_F(HudTest, DistanceBarFollowsTheBoxWithinItsFrame) {
  Boot();
  UIGameplay* g = hud();
  LevelController* level = SceneRefs::levelController().get();
  // The distances below are fractions of this one, so a zero would make the width checks
  // meaningless.
  ASSERT_GT(level->distanceToFinish, 0);
  // With five launches saved, the skip button is on offer after the reload.
  save().launch_count = 5;
  Reload();
  // Both pointers from before the reload belong to the old scene and are fetched anew.
  g = hud();
  level = SceneRefs::levelController().get();
  EXPECT_TRUE(Active(g->skipLevelButton.get()));
  GameEvents::boxLaunched().Invoke();
  EXPECT_FALSE(Active(g->skipLevelButton.get()));
  UIProgressSection* section = g->progressSectionInstance.get();
  ASSERT_NE(section, nullptr);
  EXPECT_GT(g->maskWidth, 0);
  // The first piece of the bar has the whole mask to itself, so its limit equals the mask's width.
  EXPECT_FLOAT_EQ(g->maxProgressWidth, g->maskWidth);

  level->currentDistanceThrown = level->distanceToFinish / 4;
  // The width follows within a frame; the further steps let the bar's canvas fade in fully.
  h.Step(20);
  EXPECT_NEAR(Width(section), g->maskWidth / 4, 0.01f);
  EXPECT_FLOAT_EQ(g->progressCanvas->alpha, 1);
  level->currentDistanceThrown = 12.4f;
  h.Step();
  EXPECT_EQ(section->distanceText->text, "12ft");
  EXPECT_GT(section->distanceText->color.a, 0);  // the first piece always shows its label
  // Three times the finish distance would be three mask widths, so the bar must stop at its limit.
  // The negative distance further down must likewise give 0 and not a negative width.
  level->currentDistanceThrown = level->distanceToFinish * 3;
  h.Step();
  EXPECT_FLOAT_EQ(Width(section), g->maxProgressWidth);
  level->currentDistanceThrown = -5;
  h.Step();
  EXPECT_FLOAT_EQ(Width(section), 0);

  level->currentDistanceThrown = 30;
  // The bar has to take in the 30 before boxStopped, because that event lets go of the piece and
  // later distances no longer reach it.
  h.Step();
  GameEvents::boxStopped().Invoke();
  EXPECT_EQ(g->progressSectionInstance.get(), nullptr);
  level->currentDistanceThrown = 60;
  h.Step();
  // Still the share for 30, although the level now reports 60. The pointer in `section` stays
  // usable because the finished piece is kept on screen.
  EXPECT_NEAR(Width(section), g->maskWidth * 30 / level->distanceToFinish, 0.01f);  // the finished bar stays
  EXPECT_FLOAT_EQ(g->progressCanvas->alpha, 1);

  // The slot machine rises into the top of the view: the bar fades out of its way.
  GameEvents::lastMultiplierReached().Invoke();
  h.Step(30);
  EXPECT_FLOAT_EQ(g->progressCanvas->alpha, 0);
}

TEST(HudBar, WidthIsTheDistancesShareClampedToTheRoomLeft) {
  struct Case {
    float distance, finish, mask, room, width;
  };
  // Width is distance / finish * mask, held between 0 and the room left: 50 of 100 on 800 gives
  // 400, and 150 of 100 gives 1200, cut to 800 or to a room of 300. With a finish of 0 there is no
  // division to rely on: a positive distance fills the bar and 0 leaves it empty. A negative room
  // gives 0.
  const Case cases[] = {{50, 100, 800, 800, 400}, {150, 100, 800, 800, 800}, {150, 100, 800, 300, 300},
                        {-3, 100, 800, 800, 0},   {10, 0, 800, 800, 800},    {0, 0, 800, 800, 0},
                        {50, 100, 800, -40, 0}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(UIGameplay::ProgressWidth(c.distance, c.finish, c.mask, c.room), c.width)
        << c.distance << " of " << c.finish;
}

TEST_F(HudTest, FailedThrowRemovesTheBarAndForgivesTheBoxOnce) {
  Boot();
  UIGameplay* g = hud();
  LevelController* level = SceneRefs::levelController().get();
  level->boxesSpawned = 1;
  GameEvents::boxLaunched().Invoke();
  engine::GameObject* bar = g->progressSectionInstance->gameObject();
  // The Ref turns empty once its object is destroyed, which the raw pointer could not show.
  engine::Ref<engine::GameObject> barRef = bar;
  GameEvents::throwFailed().Invoke();
  h.Step();
  EXPECT_FALSE(barRef);
  EXPECT_TRUE(g->resetBoxCount);
  GameEvents::boxStopped().Invoke();
  // The second stop must not take another box off: the count goes from 1 to 0 and stays there, not
  // at -1.
  GameEvents::boxStopped().Invoke();
  EXPECT_EQ(level->boxesSpawned, 0);

  level->boxesSpawned = 2;  // above the threshold: counted
  GameEvents::boxLaunched().Invoke();
  GameEvents::throwFailed().Invoke();
  GameEvents::boxStopped().Invoke();
  EXPECT_EQ(level->boxesSpawned, 2);
}

TEST_F(HudTest, LoadoutStripHoldsTheSavedGunAndSwitchesThePlayer) {
  Boot();
  save().level = 2;
  save().unlocks.UnlockGun(GunType::Shotgun, false);
  Reload();
  UIGameplay* g = hud();
  // The strip has one cell by default, which holds the saved gun. The assertion guards the front()
  // below.
  ASSERT_EQ(g->loadoutCells.size(), 1u);
  UILoadoutCell* cell = g->loadoutCells.front().get();
  EXPECT_EQ(cell->gunType, GunType::UMP);
  EXPECT_TRUE(cell->selectedState->gameObject()->activeSelf());
  EXPECT_FALSE(cell->gameObject()->activeSelf());  // serves without being shown

  g->OnGunSelected(GunType::Shotgun);
  h.Step();
  EXPECT_EQ(SceneRefs::player()->GetCurrentGun()->gunType, GunType::Shotgun);
  EXPECT_EQ(save().currentGun, static_cast<int>(GunType::Shotgun));
  // The shotgun is in no cell of the strip, so the one cell loses its mark although the player did
  // switch guns.
  EXPECT_FALSE(cell->selectedState->gameObject()->activeSelf());

  Kelvora::remoteConfig().loadout_size = 3;
  // Enabling the HUD rebuilds the strip, so the new loadout size shows without a scene reload. The
  // saved gun fills the first of three cells and the other two are empty.
  g->gameObject()->SetActive(false);
  g->gameObject()->SetActive(true);
  ASSERT_EQ(g->loadoutCells.size(), 3u);
  EXPECT_TRUE(g->loadoutCells[1]->isEmpty);
  EXPECT_EQ(g->loadoutCells[2]->nameText->text, "EMPTY");
}

TEST_F(HudTest, GunsListSlidesAwayAtLaunchAndBackForTheNextLauncher) {
  Boot();
  UIGameplay* g = hud();
  EXPECT_TRUE(Active(g->gunsList.get()));  // the crane's set-up showed it
  GameEvents::boxLaunched().Invoke();
  Seconds(0.5);
  EXPECT_FALSE(Active(g->gunsList.get()));
  EXPECT_FLOAT_EQ(g->gunsList->anchoredPosition().y, UIGameplay::kGunsListHiddenY);
  // Stands in for the next launcher's set-up, which brings the list back after a throw.
  g->ShowGunsList(true);
  Seconds(0.5);
  EXPECT_TRUE(Active(g->gunsList.get()));
  EXPECT_FLOAT_EQ(g->gunsList->anchoredPosition().y, UIGameplay::kGunsListShownY);
}

TEST_F(HudTest, SideButtonHidesOnlyWhenShown) {
  Boot();
  UIGameplay* g = hud();
  engine::RectTransform* b = g->inventoryBtn.get();
  ASSERT_FALSE(Active(b));  // level 1
  const float x = b->anchoredPosition().x;
  // Hiding a button that is already hidden must start no slide; otherwise its position would drift
  // from x while nobody sees it.
  g->ToggleButton(b, false, 0);
  Seconds(0.5);
  EXPECT_FALSE(Active(b));
  EXPECT_FLOAT_EQ(b->anchoredPosition().x, x);
  g->ToggleButton(b, true, 0);
  EXPECT_TRUE(Active(b));
  // This time the button is showing, so it slides to the away position and is switched off once
  // there.
  g->ToggleButton(b, false, 0.1f);
  Seconds(0.5);
  EXPECT_FALSE(Active(b));
  EXPECT_FLOAT_EQ(b->anchoredPosition().x, UIGameplay::kSideButtonAwayX);
}

TEST_F(HudTest, SlingshotHintShowsOnlyForTheSlingshotAndOnlyTwice) {
  Boot();
  UIGameplay* g = hud();
  UISlingshotTutorial* hint = g->slingshotTutorial.get();
  EXPECT_FALSE(Active(hint));  // crane
  // The value 1 selects the slingshot. The HUD reads the setting in Init, so the test calls that
  // again after changing it.
  Kelvora::remoteConfig().launcher_setting = 1;
  g->Init();
  EXPECT_EQ(g->holdToShootText->text, "DRAG TO SHOOT");
  ASSERT_TRUE(Active(hint));
  GameEvents::firstInput().Invoke();
  EXPECT_FALSE(Active(hint));
  // A showing is counted at the first touch, not when the hint appears. The first touch makes it
  // 1, the second completes the tutorial, and from then on Init leaves the hint hidden.
  EXPECT_EQ(UISlingshotTutorial::timesShow(), 1);
  EXPECT_FALSE(UISlingshotTutorial::tutorialShown());
  g->Init();
  ASSERT_TRUE(Active(hint));
  GameEvents::firstInput().Invoke();
  EXPECT_TRUE(UISlingshotTutorial::tutorialShown());
  g->Init();
  EXPECT_FALSE(Active(hint));
}

// A box launched without a touch (a skipped level) takes the hint away too.
TEST_F(HudTest, SlingshotHintLeavesWhenTheBoxFlies) {
  Boot();
  UIGameplay* g = hud();
  Kelvora::remoteConfig().launcher_setting = 1;
  g->Init();
  ASSERT_TRUE(Active(g->slingshotTutorial.get()));
  GameEvents::boxLaunched().Invoke();
  EXPECT_FALSE(Active(g->slingshotTutorial.get()));
}

TEST_F(HudTest, TrialWeaponOfferedWithAReadyAdAndEquippedWhenWatched) {
  Boot(true, true);
  save().level = 2;
  Reload();
  UIGameplay* g = hud();
  // The strip exists only from the second enable of a scene on.
  g->gameObject()->SetActive(false);
  // The offer is decided at the moment the HUD is enabled, so the HUD stays off until an ad is
  // ready. Enabled earlier, it would find no ad and show no card.
  ASSERT_TRUE(h.StepUntil([] { return GameManager::IsRewardedAvailable(UIGameplay::kTrialPlacement); }, 300));
  g->gameObject()->SetActive(true);
  ASSERT_TRUE(Active(g->trialWeaponButton.get()));
  // The card shows the offered gun's own picture.
  const GunData* offered = nullptr;
  // Which gun is offered is not fixed, so the test identifies it by the name on the card.
  for (const GunData& gun : g->trialGuns)
    if (gun.name == g->trialWeaponName->text) offered = &gun;
  ASSERT_NE(offered, nullptr);
  engine::Transform* card = g->trialWeaponButton.get();
  // The picture is the card's last child, so adding children after it would break this lookup.
  EXPECT_EQ(card->GetChild(card->childCount() - 1)->GetComponent<engine::Image>()->sprite,
            engine::Sprites::Find(offered->sprite));
  g->trialWeaponButton->GetComponent<engine::Button>()->Press();
  EXPECT_FALSE(Active(g->trialWeaponButton.get()));
  // The card goes at the press, but the gun is granted through the scripted ad's answers, which
  // need some frames to arrive.
  h.Step(10);
  const int trial = save().trialWeaponId;
  EXPECT_NE(trial, 0);
  // The trial gun goes to the front of the loadout, while selectGunAfterTrial keeps the gun held
  // before, here the UMP. The round counter stands at 1 during the trial and at -1 when there is
  // none, as the cancelled-ad test shows.
  EXPECT_EQ(save().loadout.front(), trial);
  EXPECT_EQ(save().selectGunAfterTrial, static_cast<int>(GunType::UMP));
  EXPECT_EQ(save().cooldowns.trial_weapon_rounds, 1);
  EXPECT_EQ(static_cast<int>(SceneRefs::player()->GetCurrentGun()->gunType), trial);

  // While the trial runs it is not offered again.
  g->gameObject()->SetActive(false);
  g->gameObject()->SetActive(true);
  EXPECT_FALSE(Active(g->trialWeaponButton.get()));
}

// Paused and resumed while the box flies: neither offer comes back over the throw,
// and a side button shown again stands in its own place, not where it slid to.
TEST_F(HudTest, PauseDuringAThrowBringsNoOfferBackAndAShownButtonStandsInPlace) {
  Boot(true, true);
  save().level = 2;
  save().launch_count = 5;
  Reload();
  UIGameplay* g = hud();
  g->gameObject()->SetActive(false);
  ASSERT_TRUE(h.StepUntil([] { return GameManager::IsRewardedAvailable(UIGameplay::kTrialPlacement); }, 300));
  g->gameObject()->SetActive(true);
  engine::RectTransform* trial = g->trialWeaponButton.get();
  ASSERT_TRUE(Active(trial));
  ASSERT_TRUE(Active(g->skipLevelButton.get()));
  // Recorded before the launch slides the button away, as the reference for the last check.
  const float home = trial->anchoredPosition().x;

  GameEvents::firstInput().Invoke();
  GameEvents::boxLaunched().Invoke();
  Seconds(0.5);
  ASSERT_FALSE(Active(trial));
  ASSERT_FALSE(Active(g->skipLevelButton.get()));
  auto* pause = ui()->GetPanel<UIPanel>(PanelType::Pause);
  pause->Show();
  h.Step(10);
  pause->Hide();
  h.Step(10);
  // Both buttons were hidden before the pause, so the next two checks mean something only if the
  // HUD really came back.
  ASSERT_TRUE(g->gameObject()->activeSelf());
  EXPECT_FALSE(Active(trial)) << "no trial offer mid-throw";
  EXPECT_FALSE(Active(g->skipLevelButton.get())) << "no skip offer mid-throw";

  // The slide left the button at its away position, so showing it again has to restore the place
  // as well as the active flag.
  g->ToggleButton(trial, true, 0);
  EXPECT_FLOAT_EQ(trial->anchoredPosition().x, home);
}

// SKIP, tapped as a player does: an ad closed early changes nothing; one watched
// to the end sends the box past the finish and the world is completed.
TEST_F(HudTest, TheSkipButtonFinishesTheWorldOnlyAfterAWatchedAd) {
  // The first ad is closed early, the second watched to the end.
  ScriptAds(false);
  // A second script for the same operation queues behind the first instead of replacing it.
  ads->On(engine::AdOperation::ShowRewardedAd, RewardedShow(true));
  // Called without arguments, because Boot(true) would build a new ad script and drop the two
  // answers queued above.
  Boot();
  save().launch_count = 5;
  Reload();
  UIGameplay* g = hud();
  auto* skip = g->skipLevelButton->GetComponent<engine::Button>();
  ASSERT_TRUE(skip->isActiveAndEnabled());
  BoxController* launcher = SceneRefs::levelController()->BoxController();
  testing_support::EventCounter completed(GameEvents::levelCompleted());
  BotFinger finger;
  // One full tap: wait for an ad, press through the simulated finger, then let the ad play out. A
  // failed assertion leaves the lambda only, so the checks after it still run.
  auto tap = [&] {
    // After an ad the next one loads once the ads' fetch interval has passed.
    ASSERT_TRUE(h.StepUntil([&] { return GameManager::IsRewardedAvailable(UIGameplay::kSkipPlacement); }, 60 * 60));
    // The finger may need several frames before its tap is accepted, so it is ticked and asked
    // again on each step, up to 60.
    ASSERT_TRUE(h.StepUntil([&] {
      finger.Tick();
      return finger.Tap(skip);
    }, 60));
    // The finger must go on being ticked after the tap so that it can finish the press while the
    // ad's answers arrive.
    for (int i = 0; i < 30; ++i) {
      h.Step();
      finger.Tick();
    }
  };
  tap();
  EXPECT_EQ(ads->CountCalls("ShowRewardedAd"), 1);
  EXPECT_FALSE(launcher->detached) << "an ad closed early skips nothing";
  EXPECT_EQ(completed, 0);
  tap();
  // Up to 900 frames, 15 seconds of play at 60 a second, for the box to fly and land.
  ASSERT_TRUE(h.StepUntil([&] { return completed > 0; }, 900)) << "the box lands past the finish";
  EXPECT_EQ(save().world, 2);
}

TEST_F(HudTest, EveryGunHasAPictureOfItsOwn) {
  Boot();
  // A set of pointers keeps one entry per picture, so two guns sharing a sprite make it smaller
  // than the gun list.
  std::set<const engine::Sprite*> pictures;
  for (const GunTemplate& gun : SceneRefs::gameResources()->Guns) {
    const engine::Sprite* sprite = engine::Sprites::Find(gun.data.sprite);
    EXPECT_NE(sprite, nullptr) << gun.data.sprite;
    pictures.insert(sprite);
  }
  EXPECT_EQ(pictures.size(), SceneRefs::gameResources()->Guns.size());
}

TEST_F(HudTest, CancelledTrialAdChangesNothing) {
  Boot(true, false);
  save().level = 2;
  Reload();
  UIGameplay* g = hud();
  g->gameObject()->SetActive(false);
  ASSERT_TRUE(h.StepUntil([] { return GameManager::IsRewardedAvailable(UIGameplay::kTrialPlacement); }, 300));
  g->gameObject()->SetActive(true);
  // Starts the trial directly, without the card. The ad is closed before its reward, so the
  // loadout, the round counter and the trial id must keep their starting values.
  g->ActivateTrialWeapon(GunType::Minigun);
  h.Step(10);
  EXPECT_EQ(save().loadout, std::vector<int>{2});
  EXPECT_EQ(save().cooldowns.trial_weapon_rounds, -1);
  EXPECT_EQ(save().trialWeaponId, 0);
}

TEST_F(HudTest, NoTrialOfferInSlingshotMode) {
  Boot(true, true);
  save().level = 2;
  Reload();
  UIGameplay* g = hud();
  ASSERT_TRUE(h.StepUntil([] { return GameManager::IsRewardedAvailable(UIGameplay::kTrialPlacement); }, 300));
  g->gameObject()->SetActive(false);
  g->gameObject()->SetActive(true);
  // Shows that the ad is ready and the offer would be made, so its absence below can only come
  // from the launcher setting.
  ASSERT_TRUE(Active(g->trialWeaponButton.get()));
  g->gameObject()->SetActive(false);
  // Cleared by hand, because the card was left active above and the last check reads the card's
  // own flag.
  g->trialWeaponButton->gameObject()->SetActive(false);
  Kelvora::remoteConfig().launcher_setting = 1;
  g->gameObject()->SetActive(true);
  EXPECT_FALSE(Active(g->trialWeaponButton.get()));
}

// A run that starts from a stored save shows it in its very first game scene,
// not only after the first reload.
TEST_F(HudTest, FirstSceneShowsTheStoredSaveFromItsFirstFrame) {
  // Stored before the first frame is stepped, so that the boot finds it when it reads the save.
  engine::Preferences::SetString("save_game", R"({"level":2,"coins":123,"hammers":11})");
  ScriptAds(true);
  // Stops as soon as the second scene, the game itself, has loaded. Waiting until play begins
  // would miss counters that start wrong and are corrected later.
  ASSERT_TRUE(h.StepUntil([&] { return h.scenesLoaded.size() >= 2; }, 2000));
  UICurrencies* counters = SceneRefs::uiCurrencies().get();
  ASSERT_NE(counters, nullptr);
  EXPECT_EQ(counters->GetCurrency(CurrencyType::Coins)->value->text, "123");
  EXPECT_EQ(counters->GetCurrency(CurrencyType::Hammers)->value->text, "11");

  ASSERT_GE(h.StepUntilPlaying(), 0);
  EXPECT_EQ(hud()->loadoutCells.size(), 1u);
  EXPECT_TRUE(Active(hud()->trialWeaponButton.get())) << "the trial offer needs no reload";
}

// Hit and reward texts are given 3D font sizes; on the screen they must read at
// phone size and grow with the canvas.
TEST_F(HudTest, WorldTextsAreReadableAndScaleWithTheScreen) {
  Boot();
  WorldTextHelper* texts = SceneRefs::worldTextHelper().get();
  ASSERT_NE(texts, nullptr);
  auto capHeightPx = [&](int width, int height) {
    engine::Screen::SetSize(width, height);
    // The canvas needs a frame to take on the new screen size before a text is placed on it.
    h.Step();
    texts->ShowText("+3 HAMMERS", SceneRefs::levelController()->transform()->position(), 0, 1.5f,
                    engine::Color::White(), 4);
    Seconds(0.6);  // the pop-in has settled
    const WorldTextHelper::Label& label = *texts->pool.back();
    engine::Text* t = label.text.get();
    EXPECT_GT(t->shadowColor.a, 0.5f) << "a shadow keeps it readable on light ground";
    constexpr float kCapHeightPerEm = 0.72f;  // Lato
    // Font size times world scale times the cap height share gives pixels: a size of 40 at scale 1
    // would be 28.8.
    return t->fontSize * t->transform()->lossyScale().y * kCapHeightPerEm;
  };
  const float phone = capHeightPx(540, 960);
  const float large = capHeightPx(1080, 1920);
  // The screen size is set through a static call and not by the fixture, so it is put back to the
  // phone size here.
  engine::Screen::SetSize(540, 960);
  EXPECT_GE(phone, 20);
  EXPECT_NEAR(large, 2 * phone, 0.5f);
}

TEST(BoxTrackerEdge, TheIconStandsAtTheEdgeOnTheBoxsSide) {
  // The viewport runs from 0 to 1, so these margins keep the icon between 0.1 and 0.9 across and
  // between 0.05 and 0.95 up.
  const engine::Vector2 m(0.1f, 0.05f);
  // A negative z means behind the camera, where the point is mirrored through the centre first: y
  // 1.6 becomes 1 - 1.6 = -0.6 and is then held at 0.05. Straight behind there is no side to
  // prefer, and the bottom is used.
  struct Case {
    engine::Vector3 viewport;
    bool off;
    engine::Vector2 at;
  } cases[] = {
      {{0.5f, 0.5f, 10}, false, {}},            // in view
      {{0.5f, 1.6f, 10}, true, {0.5f, 0.95f}},  // above: top edge, margin kept
      {{1.5f, 0.5f, 10}, true, {0.9f, 0.5f}},   // ahead on the track: right edge
      {{-2.5f, 3.5f, 10}, true, {0.1f, 0.95f}}, // up and back: the corner, within the margins
      {{0.5f, 1.6f, -10}, true, {0.5f, 0.05f}}, // behind the camera: mirrored through the centre
      {{0.5f, 0.5f, -10}, true, {0.5f, 0.05f}}, // straight behind: at the bottom
  };
  for (const Case& c : cases) {
    // Starts outside the expected range, so a point that was never written fails the comparison.
    engine::Vector2 at(-1);
    EXPECT_EQ(UIBoxTracker::EdgePoint(c.viewport, m, at), c.off) << c.viewport.x << "," << c.viewport.y;
    if (c.off) {
      EXPECT_NEAR(at.x, c.at.x, 1e-4f);
      EXPECT_NEAR(at.y, c.at.y, 1e-4f);
    }
  }
}

// The indicator shows only for a thrown box out of view and fades out once it is back.
TEST_F(HudTest, BoxIndicatorFadesInWhileTheThrownBoxIsOutOfView) {
  Boot();
  UIBoxTracker* tracker = engine::FindObjectOfType<UIBoxTracker>();
  ASSERT_NE(tracker, nullptr);
  engine::Image* icon = tracker->indicator->icon.get();
  engine::Camera* camera = engine::Camera::main();
  camera->GetComponent<engine::CameraBrain>()->SetEnabled(false);  // the view stays where the test puts it
  engine::Transform* view = camera->transform();
  BoxController* launcher = SceneRefs::levelController()->BoxController();
  auto put = [&](const engine::Vector3& at) {
    launcher->GetBoxRigidbody()->SetPosition(at);
    // About 18 frames, enough for the icon's fade to reach exactly 0 or 1.
    Seconds(0.3);
  };
  const engine::Vector3 ahead = view->position() + view->forward() * 10.0f;
  // Kinematic, so that gravity does not move the box between placing it and checking.
  launcher->GetBoxRigidbody()->SetIsKinematic(true);
  put(view->position() - view->forward() * 10.0f);
  EXPECT_FALSE(tracker->shown()) << "not before the throw";

  launcher->Detach();
  // Set again because the throw hands the box over to physics, which would carry it away from
  // where the test puts it.
  launcher->GetBoxRigidbody()->SetIsKinematic(true);
  put(ahead);
  EXPECT_FALSE(tracker->shown());
  EXPECT_FLOAT_EQ(icon->color.a, 0);
  put(view->position() - view->forward() * 10.0f);
  EXPECT_TRUE(tracker->shown()) << "behind the camera";
  EXPECT_FLOAT_EQ(icon->color.a, 1);
  put(ahead + view->up() * 200.0f);
  EXPECT_TRUE(tracker->shown()) << "above the screen";
  auto* rect = static_cast<engine::RectTransform*>(tracker->transform());
  // The icon is placed by its anchors, so a value near 1 means it stands at the top edge, on the
  // box's side.
  EXPECT_GT(rect->anchorMin().y, 0.9f);
  put(ahead);
  EXPECT_FALSE(tracker->shown());
  EXPECT_FLOAT_EQ(icon->color.a, 0);
}

// A flying coin or hammer wears its counter's own picture (rim, face, star and
// highlight included), not a flat colour that blurs into a blob when small.
TEST_F(HudTest, FlyingIconsWearTheirCountersPicture) {
  Boot();
  GameResources* resources = SceneRefs::gameResources().get();
  const std::pair<const engine::Prefab*, const char*> icons[] = {{resources->flyingCoin.get(), "coin"},
                                                                 {resources->flyingHammer.get(), "hammer"}};
  for (const auto& [prefab, spriteName] : icons) {
    ASSERT_NE(prefab, nullptr);
    engine::GameObject* icon = engine::Instantiate(*prefab);
    const engine::Sprite* counter = engine::Sprites::Find(spriteName);
    engine::MeshRenderer* face = icon->transform()->Find("visual")->Find("Front")->GetComponent<engine::MeshRenderer>();
    const engine::Texture2D* picture = face->sharedMaterial()->mainTexture().get();
    ASSERT_NE(picture, nullptr) << spriteName;
    // Equal widths let a pixel of the icon be compared with the same pixel of the counter, without
    // scaling.
    ASSERT_EQ(picture->width(), static_cast<int>(counter->rect.width));
    // Seven points along a diagonal, from (w/8, 7h/8) to (7w/8, h/8), so that the samples cross
    // the rim as well as the middle. The counter's side adds the sprite's rect offset, since a
    // sprite may be a region within a larger texture.
    for (int i = 1; i < 8; ++i) {
      const int x = picture->width() * i / 8, y = picture->height() * (8 - i) / 8;
      const engine::Color a = picture->GetPixel(x, y);
      const engine::Color b = counter->texture->GetPixel(static_cast<int>(counter->rect.x) + x,
                                                         static_cast<int>(counter->rect.y) + y);
      EXPECT_NEAR(a.r, b.r, 0.01f);
      EXPECT_NEAR(a.a, b.a, 0.01f);
    }
    // Removed at once, so the coin is gone before the hammer is created.
    engine::DestroyImmediate(icon);
  }
}

}  // namespace
