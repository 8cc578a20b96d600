#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// The scene's touch input: accepted only while enabled, and handed to the player.
class Controls : public engine::Behaviour {
 public:
  void Awake() override;

  bool Enabled() const { return enabled_; }
  void Enabled(bool value) { enabled_ = value; }

  bool firstInputRaised = false;

 private:
  bool enabled_ = false;
};

}  // namespace game
