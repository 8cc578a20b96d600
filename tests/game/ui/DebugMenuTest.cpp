/*
 * Boots the game in a harness, works the debug menu through its widgets' own click and toggle
 * events, and compares the save, the time scale and the entry labels with what an entry should
 * change. DebugScene sets the remote switch, reloads the scene with it in force and gives access
 * to the debugger and the save. Tests find entries by the start of their label, not by position,
 * and step the harness where an effect needs a frame to appear. The switch and the forced-box
 * settings sit behind static accessors, so they are put back after use.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/Player.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/publishing/Kelvora.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/screens/DebugUI.h"
#include "game/ui/screens/Debugger.h"
#include "game/ui/screens/FPSDisplay.h"
#include "game/ui/screens/FPSDisplay2.h"
#include "game/ui/screens/UIGameplay.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"

using namespace game;
using testing_support::GameHarness;

namespace {

// The harness is a member, so it exists before the constructor body runs and is destroyed after
// the destructor body: the switch is cleared while the game still stands.
struct DebugScene {
  GameHarness harness;

  // The waits use EXPECT because gtest's ASSERT macros return from the function, which a
  // constructor does not allow. A failed boot is therefore recorded and the test body still runs.
  explicit DebugScene(bool enabled) {
    Kelvora::remoteConfig().debug_enabled = enabled ? 1 : 0;
    EXPECT_GE(harness.StepUntilPlaying(), 0);
    Kelvora::remoteConfig().debug_enabled = enabled ? 1 : 0;  // the remote answer may have replaced it
    GameManager::RestartScene();
    harness.Step();  // the reload begins
    EXPECT_GE(harness.StepUntilPlaying(), 0);
  }
  ~DebugScene() { Kelvora::remoteConfig().debug_enabled = 0; }
  static Debugger* debugger() { return Debugger::Instance().get(); }
  static SaveData& save() { return *GameManager::saveData(); }
  // Raises the click event directly, with no pointer involved, and gives the menu one frame before
  // handing it out. The menu is looked up on every call, so after a scene reload a test calls Open
  // again instead of keeping its old pointer.
  DebugUI* Open() {
    debugger()->debugButton->GetComponent<engine::Button>()->onClick->Invoke();
    harness.Step();
    return debugger()->debugUI->GetComponent<DebugUI>();
  }
  // The entry whose label starts with `label`.
  static engine::GameObject* Entry(DebugUI* menu, const std::string& label) {
    // Matching is by prefix and the first hit in list order wins. "Coins 500" also begins "Coins
    // 5000", so it finds the right entry because that one is listed first. The prefix lets "World:
    // " match whatever number follows it.
    for (engine::Transform* c : menu->itemList->children()) {
      engine::Transform* l = c->Find("Label");
      auto* text = l ? l->gameObject()->GetComponent<engine::Text>() : nullptr;
      if (text && text->text.rfind(label, 0) == 0) return c->gameObject();
    }
    // Null means no label matched; Press turns that into a test failure.
    return nullptr;
  }
  // Children without a "Label" child are skipped, so a position in the result counts labelled
  // entries in child order.
  static std::vector<std::string> Labels(DebugUI* menu) {
    std::vector<std::string> out;
    for (engine::Transform* c : menu->itemList->children())
      if (engine::Transform* l = c->Find("Label")) out.push_back(l->gameObject()->GetComponent<engine::Text>()->text);
    return out;
  }
  // Steppers keep their buttons in children named "Left" and "Right"; for other entries the entry
  // itself is the button. The assertion leaves this helper, not the calling test.
  static void Press(engine::GameObject* entry, const char* child = nullptr) {
    ASSERT_NE(entry, nullptr);
    engine::GameObject* at = child ? entry->transform()->Find(child)->gameObject() : entry;
    at->GetComponent<engine::Button>()->onClick->Invoke();
  }
};

TEST(DebugMenu, AbsentWhenSwitchedOff) {
  DebugScene s(false);
  // The debugger object is there even when switched off; it is its button and menu that stay
  // inactive.
  ASSERT_NE(DebugScene::debugger(), nullptr);
  EXPECT_FALSE(DebugScene::debugger()->debugButton->activeSelf());
  EXPECT_FALSE(DebugScene::debugger()->debugUI->activeSelf());
}

// The open button stands clear of every button of the HUD.
TEST(DebugMenu, TheOpenButtonCoversNoHudButton) {
  DebugScene s(true);
  UIGameplay* hud = SceneRefs::uiController()->uiGameplay.get();
  // Corners 0 and 2 are diagonal opposites, lower left and upper right, so the pair holds the
  // minimum and maximum of the rectangle.
  auto box = [](engine::Transform* t) {
    const auto c = static_cast<engine::RectTransform*>(t)->GetWorldCorners();
    return std::pair<engine::Vector3, engine::Vector3>{c[0], c[2]};
  };
  const auto debug = box(DebugScene::debugger()->debugButton->transform());
  const std::initializer_list<engine::Transform*> buttons = {
      hud->inventoryBtn.get(),      hud->weaponShopBtn.get(),   hud->customizeBtn.get(),
      hud->trialWeaponButton.get(), hud->skipLevelButton.get(), hud->upgradesBtn.get(),
      hud->pauseBtn->transform(),   hud->settingsBtn->transform()};
  for (engine::Transform* b : buttons) {
    const auto other = box(b);
    // Two upright rectangles are apart when one ends before the other begins on either axis.
    // Touching edges count as apart: x ranges 0 to 100 and 100 to 180 pass.
    const bool apart = debug.second.x <= other.first.x || other.second.x <= debug.first.x ||
                       debug.second.y <= other.first.y || other.second.y <= debug.first.y;
    EXPECT_TRUE(apart) << b->gameObject()->name;
  }
}

TEST(DebugMenu, OpensPausedWithTheDefaultEntriesInOrder) {
  DebugScene s(true);
  ASSERT_TRUE(DebugScene::debugger()->debugButton->activeSelf());
  DebugUI* menu = s.Open();
  EXPECT_TRUE(DebugUI::debugOpen());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  const std::vector<std::string> expected = {"Restart", "Coins 500", "Coins 5000", "Hammers 500",
                                             "Clear All Spawnables", "World: 1", "Character", "Upgrades test",
                                             "Force Specific Box", "Unlock all box skins", "Box Skin",
                                             "Open Weapon Shop", "Open Inventory", "Reset Loadout", "Reset all"};
  EXPECT_EQ(DebugScene::Labels(menu), expected);
}

TEST(DebugMenu, CurrencyAndUnlockEntriesChangeTheSave) {
  DebugScene s(true);
  DebugUI* menu = s.Open();
  DebugScene::Press(DebugScene::Entry(menu, "Coins 5000"));
  DebugScene::Press(DebugScene::Entry(menu, "Coins 500"));
  DebugScene::Press(DebugScene::Entry(menu, "Hammers 500"));
  // 5000 + 500 on an empty purse. Had the prefix search picked the larger entry twice, this would
  // read 10000. The hammers come to 510 because the save starts with 10.
  EXPECT_EQ(DebugScene::save().coins, 5500);
  EXPECT_EQ(DebugScene::save().hammers, 510);
  DebugScene::Press(DebugScene::Entry(menu, "Unlock all box skins"));
  EXPECT_EQ(DebugScene::save().unlocks.skinUnlocks.size(), SceneRefs::gameResources()->boxSkins.size());
  EXPECT_EQ(DebugScene::save().unlocks.selected_skin, 0);
  auto* toggle = DebugScene::Entry(menu, "Upgrades test")->GetComponent<engine::Toggle>();
  EXPECT_FALSE(toggle->isOn());
  toggle->SetIsOn(true);
  EXPECT_TRUE(DebugScene::save().debug.enabled_upgrades_test);
  // Closing saves and lets the game run again.
  DebugScene::debugger()->debugUI->SetActive(false);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(DebugUI::debugOpen());
}

TEST(DebugMenu, SteppersWrapAroundAndApplyAtOnce) {
  DebugScene s(true);
  DebugUI* menu = s.Open();
  const int characters = static_cast<int>(SceneRefs::gameResources()->Players.data.size());
  // The save starts at character 0, so one step left wraps to the last index.
  DebugScene::Press(DebugScene::Entry(menu, "Character"), "Left");
  s.harness.Step();
  EXPECT_EQ(DebugScene::save().currentPlayer, characters - 1);
  EXPECT_EQ(SceneRefs::player()->gameObject()->name,
            SceneRefs::gameResources()->Players.data.back().player.name() + "(Clone)");

  // Box Skin cycles by the number of owned skins: two owned, so 0 -> 1 -> 0.
  DebugScene::save().unlocks.UnlockSkin(5, false);
  // selected_skin is a position among the owned skins, not a skin's number: with skin 5 as the
  // second one owned it becomes 1, not 5.
  DebugScene::Press(DebugScene::Entry(menu, "Box Skin"), "Right");
  EXPECT_EQ(DebugScene::save().unlocks.selected_skin, 1);
  DebugScene::Press(DebugScene::Entry(menu, "Box Skin"), "Right");
  EXPECT_EQ(DebugScene::save().unlocks.selected_skin, 0);
  DebugScene::Press(DebugScene::Entry(menu, "Box Skin"), "Left");
  EXPECT_EQ(DebugScene::save().unlocks.selected_skin, 1);
}

TEST(DebugMenu, ForceSpecificBoxAddsItsStepperAfterTheToggle) {
  DebugScene s(true);
  DebugUI* menu = s.Open();
  DebugScene::Entry(menu, "Force Specific Box")->GetComponent<engine::Toggle>()->SetIsOn(true);
  s.harness.Step();
  EXPECT_TRUE(GameManager::forceSpecificBox());
  std::vector<std::string> labels = DebugScene::Labels(menu);
  const auto& boxes = SceneRefs::gameResources()->Boxes;
  // The 15 default entries plus the stepper. This is an ASSERT because the lines below index into
  // the list.
  ASSERT_EQ(labels.size(), 16u);
  EXPECT_EQ(labels[8], "Force Specific Box");
  EXPECT_EQ(labels[9], "Box: " + boxes[0].name());
  DebugScene::Press(DebugScene::Entry(menu, "Box: "), "Left");
  EXPECT_EQ(GameManager::forcedBoxIndex(), static_cast<int>(boxes.size()) - 1);
  EXPECT_EQ(DebugScene::Labels(menu)[9], "Box: " + boxes.back().name());

  DebugScene::Entry(menu, "Force Specific Box")->GetComponent<engine::Toggle>()->SetIsOn(false);
  s.harness.Step();
  EXPECT_EQ(DebugScene::Labels(menu).size(), 15u);
  // Both accessors return references to static state that outlives this scene, so the test resets
  // them by hand.
  GameManager::forceSpecificBox() = false;
  GameManager::forcedBoxIndex() = 0;
}

TEST(DebugMenu, WorldStepperKeepsWorldOneAndRestarts) {
  DebugScene s(true);
  DebugUI* menu = s.Open();
  const size_t loads = s.harness.scenesLoaded.size();
  // Unlike the other steppers this one stops at its lower end: left from world 1 stays at 1, yet
  // it still restarts the scene.
  DebugScene::Press(DebugScene::Entry(menu, "World: "), "Left");
  EXPECT_EQ(DebugScene::save().world, 1);
  EXPECT_EQ(DebugScene::save().level, 1);
  s.harness.Step();
  ASSERT_GE(s.harness.StepUntilPlaying(), 0);
  EXPECT_GT(s.harness.scenesLoaded.size(), loads);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "the reloaded game is not frozen";

  menu = s.Open();
  DebugScene::Press(DebugScene::Entry(menu, "World: "), "Right");
  EXPECT_EQ(DebugScene::save().world, 2);
  EXPECT_EQ(DebugScene::save().level, 2);
}

TEST(DebugMenu, ResetAllStartsAFreshSaveAndOpenShopUnfreezes) {
  DebugScene s(true);
  DebugScene::save().coins = 999;
  DebugScene::save().world = 4;
  DebugUI* menu = s.Open();
  DebugScene::Press(DebugScene::Entry(menu, "Reset all"));
  s.harness.Step();
  ASSERT_GE(s.harness.StepUntilPlaying(), 0);
  EXPECT_EQ(DebugScene::save().coins, 0);
  EXPECT_EQ(DebugScene::save().world, 1);

  menu = s.Open();
  DebugScene::Press(DebugScene::Entry(menu, "Open Weapon Shop"));
  EXPECT_FALSE(DebugScene::debugger()->debugUI->activeSelf());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(SceneRefs::uiController()->GetPanel<UIPanel>(PanelType::WeaponShop)->gameObject()->activeSelf());
}

TEST(Debugger, SwapsTheSavedStateAndListsItsKeys) {
  DebugScene s(false);
  Debugger* d = DebugScene::debugger();
  DebugScene::save().coins = 42;
  d->LoadSave();
  EXPECT_EQ(d->save.coins, 42);
  // Changes the debugger's own copy; the game's save takes the 7 when OverrideSave writes it back.
  d->save.coins = 7;
  d->OverrideSave();
  EXPECT_EQ(DebugScene::save().coins, 7);

  testing_support::LogCapture log;
  d->actions.resize(2);
  d->actions[0].press = engine::KeyCode::R;
  // The listeners do nothing, because the printout uses their names and not their effect.
  d->actions[0].action.AddPersistentListener("Restart", [] {});
  d->actions[1].press = engine::KeyCode::F5;
  d->actions[1].action.AddPersistentListener("FinishLevel", [] {});
  d->PrintAllActions();
  EXPECT_TRUE(log.Contains("R -> Restart\nF5 -> FinishLevel\n"));
}

TEST(FrameRate, ReadoutsShowTheirFormats) {
  // The first readout takes a frame rate, the second a frame's duration in seconds. Both give 1000
  // / 60 = 16.67, rounded to 16.7 ms.
  EXPECT_EQ(FPSDisplay::Label(60), "60.00 FPS (16.7 ms)");
  EXPECT_EQ(FPSDisplay2::Label(1.0f / 60), "16.7 ms (60 fps)");
  DebugScene s(true);
  FPSDisplay* fps = DebugScene::debugger()->fpsCounter->GetComponent<FPSDisplay>();
  ASSERT_NE(fps, nullptr);
  s.harness.Step(40);
  EXPECT_EQ(fps->text->text, "60.00 FPS (16.7 ms)");
}

}  // namespace
