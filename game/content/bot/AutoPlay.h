#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "game/content/bot/BotFinger.h"
#include "game/content/bot/BotLauncher.h"
#include "game/content/bot/BotScreens.h"

namespace game {

// A player for unattended runs, who plays only through the touch screen: it throws
// from the crane or the slingshot, passes every screen through its buttons, builds
// in build mode and spins the slot machine, and reports one line per throw:
//   "throw <n> world <w> level <l> distance <d> multiplier <m> result <short|failed|finished|slot|stuck>"
// then "autoplay done <n> throws" once `throws` throws have ended. A throw that has
// not ended after `stuckSeconds` of game time is reported stuck and left through the
// pause screen's RESTART, so a soft-lock shows and never hangs the run.
class AutoPlay {
 public:
  using Output = std::function<void(const std::string&)>;
  struct Options {
    bool takeAds = false;        // also watch the rewarded-ad offers
    float stuckSeconds = 150;    // unscaled seconds from one outcome (or launch) to the next
    float restartSeconds = 10;   // how long RESTART may take before the level is reloaded anyway
  };

  AutoPlay(int throws, Output output) : AutoPlay(throws, std::move(output), Options{}) {}
  AutoPlay(int throws, Output output, Options options);
  ~AutoPlay();
  AutoPlay(const AutoPlay&) = delete;
  AutoPlay& operator=(const AutoPlay&) = delete;

  // Once per frame, after the behaviours' updates.
  void Tick();
  bool done() const { return ended_ >= throws_; }
  int throwsEnded() const { return ended_; }
  int stuckThrows() const { return stuck_; }

  static std::string ThrowLine(int n, int world, int level, float distance, float multiplier, const char* result);

 private:
  void OnLaunched();
  void Report(const char* result);
  void WatchForStuck();
  void Play();
  // Where the bot stood when it gave up on a throw, for the log.
  static std::string StuckState();

  int throws_;
  Output output_;
  Options options_;
  int ended_ = 0;
  int stuck_ = 0;
  bool inFlight_ = false;
  int world_ = 0, level_ = 0;
  float sinceProgress_ = 0;
  float restarting_ = -1;  // seconds since a stuck throw asked for RESTART; -1 when none did
  BotFinger finger_;
  BotScreens screens_;
  BotLauncher launcher_;
  // The bot hears the game's outcomes for as long as it exists.
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace game
