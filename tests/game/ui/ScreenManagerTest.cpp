/*
 * Exercises UIController on live scenes: how the screens below a canvas are registered by type,
 * and what showing, hiding and waiting for them does. The small cases build a bare canvas, mostly
 * through ManagerScene, while the cases about the weapon offer boot the whole game through
 * OfferScene and then rig coins, unlocks and cooldowns. Sequences are started on the controller
 * and move on as the harness is stepped, so a check's meaning depends on how many frames were
 * stepped before it.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/render/Camera.h"
#include "engine/sequence/Sequences.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/publishing/Kelvora.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/screens/UIGameplay.h"
#include "game/ui/screens/UIPause.h"
#include "game/ui/screens/UIWeaponShop.h"
#include "support/EngineHarness.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"

using namespace game;
using testing_support::EngineHarness;
using testing_support::GameHarness;
using testing_support::LogCapture;

namespace {

// A controller with one screen of each kind given, built as a scene would be.
struct ManagerScene {
  EngineHarness harness;
  // Set by the scene-building lambda in the constructor. Nothing here deletes them, so use them
  // only while the harness is alive.
  UIController* controller = nullptr;
  UIPanel* pause = nullptr;
  UIWeaponShop* shop = nullptr;

  // The controller is added before its child screens exist, so registration has to happen later
  // than AddComponent; the tests start after one stepped frame.
  ManagerScene() {
    harness.LoadScene("Screens", [this] {
      auto* root = engine::GameObject::Create("Canvas");
      controller = root->AddComponent<UIController>();
      auto* pauseGo = engine::GameObject::Create("Pause", root->transform());
      pause = pauseGo->AddComponent<UIPanel>();
      // A plain UIPanel has to be told its type by hand. UIWeaponShop below needs no such line and
      // is still found as WeaponShop.
      pause->type = PanelType::Pause;
      // Both screens are inactive before the first frame, yet the tests show them by type, so
      // registration must take in inactive children too.
      pauseGo->SetActive(false);
      auto* shopGo = engine::GameObject::Create("Shop", root->transform());
      shop = shopGo->AddComponent<UIWeaponShop>();
      shopGo->SetActive(false);
    });
    harness.Step();
  }
};

TEST(ScreenManager, GameSceneRegistersEveryScreenTypeOnce) {
  // Starts capturing before the harness boots the game, so that messages logged during
  // registration are caught.
  LogCapture log;
  GameHarness h(true);
  ASSERT_GE(h.StepUntilPlaying(), 0);
  UIController* ui = SceneRefs::uiController().get();
  ASSERT_NE(ui, nullptr);
  const PanelType all[] = {PanelType::Highscore,       PanelType::WorldCompleted, PanelType::Pause,
                           PanelType::Settings,        PanelType::WeaponShop,     PanelType::WeaponSelection,
                           PanelType::SkinUnlocked,    PanelType::Customize,      PanelType::SpawnShop,
                           PanelType::SlotMachineUnlock};
  for (PanelType type : all) EXPECT_NE(ui->GetPanel<UIPanel>(type), nullptr) << ToString(type);
  // Together with the loop this pins the exact set: the ten listed types are present, and a count
  // of ten leaves no room for an eleventh.
  EXPECT_EQ(ui->panels.Count(), static_cast<int>(std::size(all)));
  EXPECT_FALSE(log.Contains("same key"));
  EXPECT_NE(ui->GetHeader(HeaderType::Currency), nullptr);
  EXPECT_NE(SceneRefs::uiCamera().get(), nullptr);
}

TEST(ScreenManager, DuplicateTypeStopsRegistration) {
  LogCapture log;
  EngineHarness h;
  UIController* controller = nullptr;
  h.LoadScene("Dup", [&] {
    auto* root = engine::GameObject::Create("Canvas");
    controller = root->AddComponent<UIController>();
    for (int i = 0; i < 2; ++i) engine::GameObject::Create("P", root->transform())->AddComponent<UIPause>();
    // This header has no conflict of its own. It stays unregistered because headers come after
    // panels, and the second Pause panel ends the work before they are reached.
    engine::GameObject::Create("H", root->transform())->AddComponent<UIHeader>();
  });
  h.Step();
  EXPECT_TRUE(log.Contains("An item with the same key has already been added. Key: Pause"));
  EXPECT_EQ(controller->panels.Count(), 1);
  EXPECT_EQ(controller->headers.Count(), 0) << "registration stops at the duplicate";
}

TEST(ScreenManager, UnregisteredTypeLogsItsName) {
  LogCapture log;
  EngineHarness h;
  UIController* controller = nullptr;
  // The canvas has no children, so both lookups below miss: Show just logs, and ShowAndReturn also
  // gives null.
  h.LoadScene("Empty", [&] { controller = engine::GameObject::Create("Canvas")->AddComponent<UIController>(); });
  h.Step();
  controller->Show(PanelType::Pause);
  EXPECT_TRUE(log.Contains("Missing UI Pause"));
  EXPECT_EQ(controller->ShowAndReturn(PanelType::Highscore), nullptr);
  EXPECT_TRUE(log.Contains("Missing UI Highscore"));
}

TEST(ScreenManager, ShowAndWaitOfAMissingScreenEndsAtOnce) {
  LogCapture log;
  ManagerScene s;
  auto handle = engine::StartSequence(*s.controller, s.controller->ShowAndWait<UIPanel>(PanelType::Settings));
  // No frame has been stepped since the start, so a finished handle means the sequence ran to its
  // end inside StartSequence without waiting.
  EXPECT_FALSE(engine::IsSequenceRunning(handle));
  EXPECT_TRUE(log.Contains("Missing UI Settings"));
  // A screen of another kind than asked for does not wait either.
  handle = engine::StartSequence(*s.controller, s.controller->ShowAndWait<UIWeaponShop>(PanelType::Pause));
  EXPECT_FALSE(engine::IsSequenceRunning(handle));
}

TEST(ScreenManager, ShowAndWaitEndsOnHideNotOnDeactivation) {
  ManagerScene s;
  auto handle = engine::StartSequence(*s.controller, s.controller->ShowAndWait<UIPanel>(PanelType::Pause));
  EXPECT_TRUE(s.pause->gameObject()->activeSelf());
  // Switching the object off directly bypasses Hide, so onClose does not run and the sequence goes
  // on waiting.
  s.pause->gameObject()->SetActive(false);
  s.harness.Step(3);
  EXPECT_TRUE(engine::IsSequenceRunning(handle)) << "deactivating is not closing";
  // Shown again so that Hide closes an open screen. This second Show must leave the pending
  // onClose in place, or the wait would never end.
  s.pause->Show();
  s.pause->Hide();
  s.harness.Step();
  EXPECT_FALSE(engine::IsSequenceRunning(handle));
  EXPECT_FALSE(s.pause->onClose) << "onClose is one-shot";
}

TEST(ScreenManager, HideRunsOnCloseWhileOpenAndOnlyOnce) {
  ManagerScene s;
  int calls = 0;
  bool activeDuringCallback = false;
  s.controller->ShowAndCallback<UIPanel>(PanelType::Pause, [&] {
    ++calls;
    // Reading the state from inside the callback proves the order: onClose runs first, and the
    // object is deactivated afterwards.
    activeDuringCallback = s.pause->gameObject()->activeSelf();
    s.pause->onClose = [&] { calls += 100; };  // set from inside: lost at once
  });
  s.controller->Hide(PanelType::Pause);
  s.controller->Hide(PanelType::Pause);
  // The first Hide makes this 1. Had the callback set from inside survived, the second Hide would
  // have made it 101.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(activeDuringCallback);
  s.controller->TryToShow(PanelType::Pause);
  EXPECT_TRUE(s.pause->gameObject()->activeSelf());
}

TEST(ScreenManager, PerspectiveCameraFollowsOpenPerspectiveScreens) {
  ManagerScene s;
  auto* cameraGo = engine::GameObject::Create("PerspectiveCamera");
  // ManagerScene builds no perspective camera, so the test puts its own into the shared scene
  // reference.
  SceneRefs::perspectiveCamera() = cameraGo->AddComponent<engine::Camera>();
  s.shop->usesPerspective = true;
  s.controller->Show(PanelType::WeaponShop);
  s.controller->Show(PanelType::Pause);
  // Pause is opened last and does not use perspective, yet the camera stays on for the shop
  // beneath it.
  EXPECT_TRUE(cameraGo->activeSelf());
  s.controller->Hide(PanelType::Pause);
  EXPECT_TRUE(cameraGo->activeSelf()) << "the perspective screen is still open";
  s.controller->Hide(PanelType::WeaponShop);
  EXPECT_FALSE(cameraGo->activeSelf());
  s.controller->isShuttingDown = true;
  s.controller->Show(PanelType::WeaponShop);
  EXPECT_FALSE(cameraGo->activeSelf()) << "a scene being torn down leaves the camera alone";
}

// The game scene after start-up, with a gun of the price list made available to buy.
struct OfferScene {
  GameHarness h{true};
  UIController* ui = nullptr;
  SaveData* save = nullptr;

  // The two flags choose the branch of TryToShowGameplay: whether the gun can be bought, and
  // whether the shop was already offered once.
  explicit OfferScene(bool affordable, bool shownBefore) {
    EXPECT_GE(h.StepUntilPlaying(), 0);
    ui = SceneRefs::uiController().get();
    save = GameManager::saveData();
    GameResources* resources = SceneRefs::gameResources().get();
    GunTemplate gun;
    gun.data.gunType = GunType::M16A4;  // priced 500 by the built-in table
    resources->Guns.push_back(gun);
    save->unlocks.gunUnlocks.Remove(GunType::M16A4);
    // The amounts sit on both sides of the price of 500: 500 just buys the gun, 499 is one coin
    // short.
    save->coins = affordable ? 500 : 499;
    save->cooldowns.showedShop = shownBefore;
    // Below zero stands for a cooldown that has run out; the last test finds it at zero or more
    // once it is re-armed.
    save->cooldowns.shop_cooldown = -1;
    // The HUD starts hidden, so finding it active later shows that TryToShowGameplay brought it
    // up.
    ui->ShowGameplay(false);
  }
  engine::GameObject* hud() { return ui->uiGameplay->gameObject(); }
};

TEST(ScreenManager, TryToShowGameplayWithoutAnOfferShowsTheHudAtOnce) {
  OfferScene s(false, false);
  engine::StartSequence(*s.ui, s.ui->TryToShowGameplay());
  // No frame is stepped after the start, so the HUD has to appear within the sequence's first run.
  EXPECT_TRUE(s.hud()->activeSelf());
  EXPECT_FALSE(s.ui->uiGameplay->weaponsIconShown());
  EXPECT_FALSE(s.ui->GetPanel<UIWeaponShop>(PanelType::WeaponShop)->gameObject()->activeSelf());
}

TEST(ScreenManager, TryToShowGameplayShownBeforeShowsTheBadge) {
  OfferScene s(true, true);
  // Confirms that the shop could be offered even though it was shown before. Without this the
  // badge check would not tell a repeated offer from no offer.
  ASSERT_TRUE(UIController::CanOfferWeaponShop());
  engine::StartSequence(*s.ui, s.ui->TryToShowGameplay());
  EXPECT_TRUE(s.hud()->activeSelf());
  EXPECT_TRUE(s.ui->uiGameplay->weaponsIconShown());
  EXPECT_FALSE(s.ui->GetPanel<UIWeaponShop>(PanelType::WeaponShop)->gameObject()->activeSelf());
}

TEST(ScreenManager, TryToShowGameplayOffersTheShopOnceAndWaitsForIt) {
  OfferScene s(true, false);
  auto handle = engine::StartSequence(*s.ui, s.ui->TryToShowGameplay());
  UIWeaponShop* shop = s.ui->GetPanel<UIWeaponShop>(PanelType::WeaponShop);
  // At 60 frames a second a quarter second is 15 frames: 10 steps fall short of it, 20 go past it.
  s.h.Step(10);
  EXPECT_FALSE(shop->gameObject()->activeSelf()) << "a quarter second passes first";
  s.h.Step(10);
  ASSERT_TRUE(shop->gameObject()->activeSelf());
  EXPECT_GE(s.save->cooldowns.shop_cooldown, 0) << "the cooldown is re-armed before the shop opens";
  // Half a second more with the shop left open: the HUD must stay hidden and the sequence must
  // keep waiting until Hide is called.
  s.h.Step(30);
  EXPECT_FALSE(s.hud()->activeSelf());
  EXPECT_TRUE(engine::IsSequenceRunning(handle));
  shop->Hide();
  s.h.Step();
  EXPECT_TRUE(s.hud()->activeSelf());
  // With this flag set, the next visit takes the badge branch tested above instead of opening the
  // shop again.
  EXPECT_TRUE(s.save->cooldowns.showedShop);
  EXPECT_FALSE(engine::IsSequenceRunning(handle));
}

}  // namespace
