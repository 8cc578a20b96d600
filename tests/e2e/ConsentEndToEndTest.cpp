// A first start where consent rules apply, in the real game: the popup asks,
// the start-up waits for the tap, and the next start does not ask again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/services/AdMediation.h"
#include "engine/ui/Button.h"
#include "game/content/bot/AutoPlay.h"
#include "game/content/bot/BotFinger.h"
#include "game/publishing/GdprConsent.h"
#include "game/publishing/GdprPopup.h"
#include "game/publishing/Kelvora.h"
#include "support/GameHarness.h"

using namespace game;
using testing_support::GameHarness;

namespace {

constexpr const char* kSetting = "BOXFLING_AD_CONSENT_APPLIES";

// The publisher setting that makes the desktop ad SDK report that consent applies.
struct ConsentApplies {
  ConsentApplies() { setenv(kSetting, "1", 1); }
  ~ConsentApplies() { unsetenv(kSetting); }
};

bool PopupShown() {
  GdprPopup* popup = GdprPopup::instance().get();
  return popup && popup->gameObject()->activeInHierarchy();
}

engine::Button* AcceptButton() {
  for (engine::Button* b : GdprPopup::instance()->gameObject()->GetComponentsInChildren<engine::Button>())
    if (b->gameObject()->name == "Accept") return b;
  return nullptr;
}

TEST(ConsentEndToEnd, TheFirstStartWaitsForAcceptAndTheNextDoesNotAsk) {
  ConsentApplies applies;
  testing_support::TempDir data;
  {
    GameHarness h(true, 1, data.path());
    ASSERT_TRUE(h.StepUntil(PopupShown, 300));
    h.Step(600);
    EXPECT_FALSE(Kelvora::initialized());  // the start-up waits for the player
    EXPECT_TRUE(PopupShown());
    EXPECT_FALSE(GdprConsent::HasConsent());

    engine::Button* accept = AcceptButton();
    ASSERT_NE(accept, nullptr);
    BotFinger finger;
    ASSERT_TRUE(h.StepUntil([&] {
      finger.Tick();
      return finger.Tap(accept);
    }, 60));
    ASSERT_TRUE(h.StepUntil([&] {
      finger.Tick();
      return !PopupShown();
    }, 60));
    ASSERT_TRUE(h.StepUntil([] { return Kelvora::initialized(); }, 60));
    EXPECT_TRUE(GdprConsent::HasConsent());
    EXPECT_TRUE(engine::AdMediation::Current()->HasUserConsent());
  }
  {
    GameHarness h(true, 1, data.path());
    ASSERT_TRUE(h.StepUntil([] { return Kelvora::initialized(); }, 300));
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(engine::AdMediation::Current()->HasUserConsent());  // the stored consent reaches the SDK
    EXPECT_GE(h.StepUntilPlaying(), 0);
  }
}

// The bot, started with the game, taps ACCEPT like a player and goes on to throw.
TEST(ConsentEndToEnd, TheBotAcceptsThePopupAndPlays) {
  ConsentApplies applies;
  GameHarness h;
  std::vector<std::string> lines;
  AutoPlay bot(1, [&](const std::string& line) { lines.push_back(line); });
  bool asked = false;
  ASSERT_TRUE(h.StepUntil([&] {
    bot.Tick();
    asked = asked || PopupShown();
    return bot.done();
  }, 60 * 120));
  EXPECT_TRUE(asked);
  EXPECT_TRUE(GdprConsent::HasConsent());
  EXPECT_EQ(bot.stuckThrows(), 0);
}

}  // namespace
