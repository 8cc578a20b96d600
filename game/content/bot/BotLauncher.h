#pragma once
#include <array>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class BotFinger;
class BoxController;
class CraneLauncher;
class ElasticLauncher;
class Player;

// How the bot throws, with its finger on the level like a player's thumb. On the
// crane it holds while the box swings forward, so every push adds to the swing, and
// keeps the last hit for the forward swing on its way up. On the slingshot it drags
// the box back and down to a good angle, short of the stretch that snaps, and lets go.
class BotLauncher {
 public:
  static constexpr int kSettleFrames = 45;        // the view settles on a new launcher first
  static constexpr float kMaxDragPixels = 24;     // per frame, a quick but human drag
  static constexpr int kMaxDragFrames = 120;
  static constexpr float kPullAngle = 40;         // degrees below the back of the slingshot
  static constexpr float kStretchMargin = 0.3f;   // units short of the snapping stretch
  static constexpr float kBackSwing = -0.5f;      // units/s: pressing starts as the back swing ends
  static constexpr float kLastHitMinAngle = 10;   // the releasing hit comes while the box rises
  static constexpr float kLastHitMaxAngle = 50;   // forward at this many degrees above level
  static constexpr int kLastHitPatience = 240;    // frames before the last hit goes off anyway

  // One frame on the launcher that holds the box.
  void Tick(BoxController& launcher, Player& player, BotFinger& finger);

 private:
  void PlayCrane(CraneLauncher& crane, Player& player, BotFinger& finger);
  void PlaySlingshot(ElasticLauncher& slingshot, BotFinger& finger);
  static bool LastHit(const CraneLauncher& crane, const Player& player);
  static engine::Vector2 PullTarget(const ElasticLauncher& slingshot);

  engine::Ref<BoxController> current_;
  int settle_ = 0;
  int dragFrames_ = 0;
  static constexpr int kHistory = 6;
  std::array<engine::Vector3, kHistory> velocities_{};
  int next_ = 0, samples_ = 0;
  int lastHitWait_ = 0;
};

}  // namespace game
