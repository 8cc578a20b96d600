#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/content/bot/AutoPlay.h"
#include "game/content/bot/BotFinger.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/screens/UISpawnShop.h"
#include "support/GameHarness.h"
#include "support/Panels.h"

using namespace game;

namespace {

using testing_support::PanelOpen;

UISpawnShop* Shop() {
  UIController* ui = SceneRefs::uiController().get();
  return ui ? ui->GetPanel<UISpawnShop>(PanelType::SpawnShop) : nullptr;
}

int Owned() {
  SaveData* save = GameManager::saveData();
  return save ? static_cast<int>(save->unlocks.skinUnlocks.size()) : 0;
}

// The order in which the visit went, frame by frame.
struct VisitLog {
  int waitFrames = 0;           // build mode open, its panel waiting for the skin bar
  bool exitTappableWhileWaiting = false;
  bool skinShown = false;
  bool offersAfterSkin = false;  // the shop's cells came up once the skin screen had closed
  bool shopClosed = false;

  void Watch(int ownedBefore) {
    UISpawnShop* shop = Shop();
    const bool open = shop && shop->gameObject()->activeInHierarchy();
    if (open && shop->skinUnlockPending && !PanelOpen(PanelType::SkinUnlocked)) {
      ++waitFrames;
      exitTappableWhileWaiting = exitTappableWhileWaiting || BotFinger::CanTap(shop->exitButton.get());
    }
    if (PanelOpen(PanelType::SkinUnlocked)) skinShown = true;
    if (open && skinShown && !shop->skinUnlockPending && !shop->cells.empty() && Owned() > ownedBefore)
      offersAfterSkin = true;
    shopClosed = shopClosed || (skinShown && !open);
  }
};

}  // namespace

// A throw into build mode with a free box skin due, played through the touch
// screen: while the skin bar fills the build panel waits off the screen, and its
// buttons there are out of a finger's reach; the skin reward opens, is taken, and
// only then come the offers, which the bot passes through its buttons to the
// next throw.
TEST(FreeSkinVisitEndToEnd, TheBarFillsTheSkinIsGivenAndThenTheShopIsPlayedThrough) {
  testing_support::GameHarness h;
  ASSERT_GE(h.StepUntilPlaying(), 0);
  SaveData* save = GameManager::saveData();
  save->unlocks.skin_unlock_progress = 90;  // past the critical amount: the next visit gives a skin
  ASSERT_TRUE(save->unlocks.HasSkinsToUnlock());
  const int owned = Owned();

  std::vector<std::string> lines;
  AutoPlay::Options options;
  options.takeAds = true;  // the skin is the rewarded ad's prize
  AutoPlay bot(12, [&](const std::string& line) { lines.push_back(line); }, options);
  VisitLog log;
  const size_t loads = h.scenesLoaded.size();
  size_t loadsAtClose = 0;
  ASSERT_TRUE(h.StepUntil([&] {
    bot.Tick();
    log.Watch(owned);
    if (log.shopClosed && loadsAtClose == 0) loadsAtClose = h.scenesLoaded.size();
    return (log.shopClosed && h.scenesLoaded.size() > loadsAtClose) || bot.done();
  }, 12 * 3000)) << (lines.empty() ? "no throw" : lines.back());

  EXPECT_GT(log.waitFrames, 0) << "build mode opened with the skin due";
  EXPECT_FALSE(log.exitTappableWhileWaiting) << "the exit button off the screen was within reach";
  EXPECT_TRUE(log.skinShown) << "the skin reward never opened";
  EXPECT_EQ(Owned(), owned + 1) << "the skin is the ad's prize";
  EXPECT_EQ(save->unlocks.selected_skin, save->unlocks.skinUnlocks.back());
  EXPECT_TRUE(log.offersAfterSkin) << "the shop's offers never came up after the skin";
  EXPECT_TRUE(log.shopClosed);
  EXPECT_GT(h.scenesLoaded.size(), loads) << "the level reloads for the next throw";
  EXPECT_EQ(bot.stuckThrows(), 0);
}
