// Haptic ticks: only when the device supports them and the player's switch is on.
#include <gtest/gtest.h>

#include "support/ScriptedHaptics.h"
#include "game/audio/TapticEngine.h"
#include "game/core/GameManager.h"
#include "support/EngineHarness.h"

using game::TapticEngine;

namespace {

struct HapticsWorld {
  testing_support::EngineHarness h;
  engine::ScriptedHaptics plugin;
  HapticsWorld() {
    // The plugin has to be registered before the first trigger: support is asked for once and the
    // answer is kept for later calls.
    h.context().SetService<engine::HapticsPlugin>(&plugin);
    game::GameManager::LoadGame();
  }
  void SetSwitch(bool on) { game::GameManager::saveData()->settings.taptic_enabled = on; }
};

TEST(TapticEngine, EveryKindGivesOneTickOfKindZeroWhenSupportedAndOn) {
  HapticsWorld w;
  TapticEngine::TriggerLight();
  TapticEngine::TriggerMedium();
  TapticEngine::TriggerHeavy();
  TapticEngine::TriggerWarning();
  TapticEngine::TriggerError();
  TapticEngine::TriggerSuccess();
  TapticEngine::TriggerSelectionChange();
  for (int level : {0, 1, 2, 5, -1}) TapticEngine::Trigger(level);
  // Seven named triggers plus five levels make 12 calls, and all give kind 0, even the odd levels
  // 5 and -1.
  EXPECT_EQ(w.plugin.executed(), std::vector<int>(12, 0));
  EXPECT_EQ(w.plugin.supportQueries(), 1) << "asked once per run";
}

TEST(TapticEngine, SwitchedOffNoTickButTheSupportCheckStillRunsOnce) {
  HapticsWorld w;
  w.SetSwitch(false);
  TapticEngine::TriggerLight();
  TapticEngine::TriggerMedium();
  EXPECT_TRUE(w.plugin.executed().empty());
  EXPECT_EQ(w.plugin.supportQueries(), 1);
  EXPECT_TRUE(TapticEngine::supportChecked());
  w.SetSwitch(true);
  TapticEngine::TriggerLight();
  // One tick, not three: the two calls made while the switch was off are dropped, not queued.
  EXPECT_EQ(w.plugin.executed().size(), 1u) << "the switch is read at every call";
}

TEST(TapticEngine, UnsupportedOrFailingPluginsGiveNoTickAndAreAskedOnce) {
  struct Case {
    bool supported, throwOnQuery, throwOnExecute;
    size_t ticks;
  } cases[] = {{false, false, false, 0}, {true, true, false, 0}, {true, false, true, 0}};
  for (const Case& c : cases) {
    // Each case needs a new world. An answer kept from the case before would leave this plugin's
    // query count at 0 instead of 1.
    HapticsWorld w;
    w.plugin.supported = c.supported;
    w.plugin.throwOnSupportQuery = c.throwOnQuery;
    w.plugin.throwOnExecute = c.throwOnExecute;
    for (int i = 0; i < 3; ++i) EXPECT_NO_THROW(TapticEngine::TriggerLight());
    EXPECT_EQ(w.plugin.executed().size(), c.ticks);
    EXPECT_EQ(w.plugin.supportQueries(), 1);
    // A throwing query counts as no support. A throwing tick does not change the answer, so only
    // the third case still reports support.
    EXPECT_EQ(TapticEngine::isHapticSupported(), c.supported && !c.throwOnQuery);
  }
}

TEST(TapticEngine, ADesktopHasNoHaptics) {
  // No haptics service is registered here, unlike in HapticsWorld, and a trigger must still return
  // quietly.
  testing_support::EngineHarness h;
  game::GameManager::LoadGame();
  EXPECT_FALSE(TapticEngine::isHapticSupported());
  EXPECT_NO_THROW(TapticEngine::TriggerHeavy());
}

}  // namespace
