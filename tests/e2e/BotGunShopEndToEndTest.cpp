#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/content/bot/AutoPlay.h"
#include "game/core/GameManager.h"
#include "game/core/ItemTypes.h"
#include "game/core/Player.h"
#include "game/physics/Gun.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "support/GameHarness.h"
#include "support/Panels.h"

using namespace game;

// With the coins for a gun that throws better than the one in hand, the bot opens
// the gun shop from the level's side button before its throw, buys that gun, and
// throws with it; the coins left buy nothing worse.
TEST(BotGunShopEndToEnd, BuysTheBetterGunItCanAffordBeforeTheThrowAndThrowsWithIt) {
  testing_support::GameHarness h;
  ASSERT_GE(h.StepUntilPlaying(), 0);
  SaveData* save = GameManager::saveData();
  save->level = 6;                    // the side buttons show from level 4
  save->cooldowns.showedShop = true;  // the screen manager's own offer is spent
  save->coins = 1000;                 // the M249 (750) and nothing else it rates higher
  GameManager::RestartScene();
  h.Step();
  ASSERT_GE(h.StepUntilPlaying(), 0);

  std::vector<std::string> lines;
  AutoPlay bot(1, [&](const std::string& line) { lines.push_back(line); });
  bool shopSeen = false;
  int coinsAfterShop = -1;
  GunType thrownWith = GunType::Invalid;
  ASSERT_TRUE(h.StepUntil([&] {
    bot.Tick();
    const bool open = testing_support::PanelOpen(PanelType::WeaponShop);
    if (shopSeen && !open && coinsAfterShop < 0) coinsAfterShop = save->coins;
    shopSeen = shopSeen || open;
    if (bot.done())
      if (Player* player = SceneRefs::player().get(); player && player->GetCurrentGun())
        thrownWith = player->GetCurrentGun()->data.gunType;
    return bot.done();
  }, 6000));
  EXPECT_TRUE(shopSeen);
  EXPECT_TRUE(save->unlocks.IsGunUnlocked(GunType::M249));
  EXPECT_EQ(save->currentGun, static_cast<int>(GunType::M249));
  EXPECT_EQ(coinsAfterShop, 250);
  EXPECT_EQ(thrownWith, GunType::M249);
  EXPECT_FALSE(save->unlocks.IsGunUnlocked(GunType::Shotgun)) << "a worse gun is not bought";
  EXPECT_EQ(bot.stuckThrows(), 0);
}
