#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
struct Finger;
}

namespace game {

class Player;

// The scene's touch input: accepted only while enabled, inside the screen's
// safe area and when the touch did not start over the UI, and handed to the
// player. The first accepted touch of a level raises the first-input event.
class Controls : public engine::Behaviour {
 public:
  void Awake() override;
  void OnEnable() override;

  bool Enabled() const { return enabled_; }
  void Enabled(bool value) { enabled_ = value; }
  void SetPlayer(Player* p);
  // A loadout cell of the HUD was pressed: aims like a touch on the level.
  void OnLoadoutTouch();

  engine::Ref<Player> player;
  bool firstInputRaised = false;

 private:
  void OnFingerUpdate(engine::Finger& finger);
  void OnFingerUp(engine::Finger& finger);
  void RaiseFirstInput();

  bool enabled_ = false;
};

}  // namespace game
