#include "game/core/Player.h"

#include "game/core/GameManager.h"
#include "game/core/GunData.h"

namespace game {

void Player::SwitchGun(const GunTemplate* gun) {
  if (!gun || !GameManager::saveData()) return;
  GameManager::saveData()->currentGun = static_cast<int>(gun->data.gunType);
}

}  // namespace game
