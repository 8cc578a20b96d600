#pragma once
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game {

class BoxController;
class ElasticLauncher;

// A simple player for unattended runs: holds the finger until the crane lets the
// box go (or drags the slingshot back and lets go), waits for the throw's outcome, closes whatever screen opens, and
// reports one line per throw:
//   "throw <n> world <w> level <l> distance <d> multiplier <m> result <short|failed|finished|slot>"
// then "autoplay done <n> throws" once `throws` throws have ended.
class AutoPlay {
 public:
  using Output = std::function<void(const std::string&)>;
  static constexpr float kScreenDelay = 0.5f;  // seconds a screen stays open before the bot closes it
  static constexpr int kPullFrames = 30;       // frames the bot drags the slingshot
  static constexpr int kSettleFrames = 90;     // frames it waits before it takes hold
  static constexpr float kPullX = -2.9f, kPullY = -1.0f;  // where the drag takes the box

  AutoPlay(int throws, Output output);
  ~AutoPlay();
  AutoPlay(const AutoPlay&) = delete;
  AutoPlay& operator=(const AutoPlay&) = delete;

  // Once per frame, after the behaviours' updates.
  void Tick();
  bool done() const { return ended_ >= throws_; }
  int throwsEnded() const { return ended_; }

  static std::string ThrowLine(int n, int world, int level, float distance, float multiplier, const char* result);

 private:
  void OnLaunched();
  void Report(const char* result);
  void HoldFinger();
  void CloseScreens();
  void PullSlingshot(ElasticLauncher& slingshot);

  int throws_;
  Output output_;
  int ended_ = 0;
  bool inFlight_ = false;
  int world_ = 0, level_ = 0;
  float screenTimer_ = 0;
  engine::Ref<ElasticLauncher> pulled_;
  int pullFrames_ = 0;
  int settleFrames_ = 0;
  engine::Event<>::Handle launched_ = 0, failed_ = 0, shortThrow_ = 0, finished_ = 0, slot_ = 0;
};

}  // namespace game
