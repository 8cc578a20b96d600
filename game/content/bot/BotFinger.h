#pragma once
#include "engine/core/Math.h"

namespace engine {
class Button;
}

namespace game {

// The bot's one finger, put on the screen through the engine's input like a real
// touch: the controls' safe-area and over-UI filters and the UI's event system see
// it as they see a player's. A button is tapped only where a touch at its centre
// lands on it: the centre is on the screen and nothing else of the UI, nor a shown
// ad, lies over it, so a button a player cannot hit, the bot cannot hit either.
class BotFinger {
 public:
  static constexpr int kId = 0;
  static constexpr int kTapFrames = 3;    // frames between the finger going down and lifting
  static constexpr int kAfterTapFrames = 12;  // a tap's effect shows before the next one is chosen

  // The pixel at the centre of the button's rectangle; false when it has none.
  static bool CentreOf(const engine::Button& button, engine::Vector2& out);
  // Whether a finger can be put down there at all.
  static bool OnScreen(const engine::Vector2& at);
  // A shown ad fills the screen: nothing of the game can be touched meanwhile.
  static bool AdCoversScreen();
  // Active, interactable, its centre on the screen and the topmost thing under it.
  static bool CanTap(const engine::Button* button);
  // A point on the level, inside the safe area and over no UI, where a hold aims and drags.
  static bool FreePoint(engine::Vector2& out);

  // Starts a tap when the finger is free and the button can be tapped.
  bool Tap(engine::Button* button);
  void Press(const engine::Vector2& at);
  void MoveTo(const engine::Vector2& at);
  void Lift();
  // Once per frame: ends a tap in progress.
  void Tick();

  bool down() const { return down_; }
  bool tapping() const { return tapFrames_ > 0; }
  // Free, and a while since the last tap.
  bool ready() const { return !down_ && sinceTap_ >= kAfterTapFrames; }
  const engine::Vector2& position() const { return position_; }

 private:
  bool down_ = false;
  int tapFrames_ = 0;
  int sinceTap_ = kAfterTapFrames;
  engine::Vector2 position_{0};
};

}  // namespace game
