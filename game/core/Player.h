#pragma once
#include "engine/core/Behaviour.h"

namespace game {

struct GunTemplate;

// The character standing behind the launcher and carrying the current gun.
class Player : public engine::Behaviour {
 public:
  // Takes the gun of the template in hand and saves it as the current gun.
  virtual void SwitchGun(const GunTemplate* gun);
};

}  // namespace game
