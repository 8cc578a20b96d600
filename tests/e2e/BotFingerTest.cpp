#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/content/bot/BotFinger.h"
#include "game/core/GameManager.h"
#include "game/core/SceneRefs.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/screens/UIGameplay.h"
#include "support/GameHarness.h"
#include "support/Panels.h"

using namespace game;

// The bot's finger reaches what a player's reaches: the HUD's settings button as
// the level starts, and not that button once it is parked off the screen, once a
// screen lies over it, or while an ad fills the screen.
TEST(BotFinger, TapsOnlyAButtonWhoseCentreIsOnTheScreenAndUncovered) {
  testing_support::GameHarness h;
  ASSERT_GE(h.StepUntilPlaying(), 0);
  UIController* ui = SceneRefs::uiController().get();
  engine::Button* settings = ui->uiGameplay->settingsBtn.get();
  ASSERT_TRUE(settings);
  ASSERT_TRUE(h.StepUntil([&] { return BotFinger::CanTap(settings); }, 120)) << "the level's first screen";

  auto* rect = dynamic_cast<engine::RectTransform*>(settings->transform());
  ASSERT_TRUE(rect);
  const engine::Vector2 home = rect->anchoredPosition();
  for (const engine::Vector2 away : {engine::Vector2(0, -5000), engine::Vector2(0, 5000), engine::Vector2(-5000, 0),
                                     engine::Vector2(5000, 0)}) {
    rect->SetAnchoredPosition(home + away);
    h.Step();
    EXPECT_FALSE(BotFinger::CanTap(settings)) << away.x << ", " << away.y;
  }
  rect->SetAnchoredPosition(home);
  h.Step();
  ASSERT_TRUE(BotFinger::CanTap(settings));

  ui->Show(PanelType::Pause);
  ASSERT_TRUE(h.StepUntil([] { return testing_support::PanelOpen(PanelType::Pause); }, 60));
  h.Step(60);  // slid in
  EXPECT_FALSE(BotFinger::CanTap(settings)) << "under the pause screen";
  ui->Hide(PanelType::Pause);
  ASSERT_TRUE(h.StepUntil([&] { return BotFinger::CanTap(settings); }, 120));

  ASSERT_TRUE(h.StepUntil([] { return GameManager::IsRewardedAvailable("test"); }, 600));
  bool closed = false;
  GameManager::ShowRewarded("test", [&](bool) { closed = true; });
  h.Step(2);
  EXPECT_FALSE(BotFinger::CanTap(settings)) << "under the ad";
  engine::Vector2 free;
  EXPECT_FALSE(BotFinger::FreePoint(free)) << "the level under the ad";
  ASSERT_TRUE(h.StepUntil([&] { return closed; }, 60 * 15));
  h.Step(2);
  EXPECT_TRUE(BotFinger::CanTap(settings));
}
