/*
 * Counts down to the shop and the special level, with lengths taken from the remote config. A
 * counter that has not started is armed by its first tick.
 */
#include "game/core/Cooldowns.h"

#include "engine/core/Random.h"
#include "game/publishing/Kelvora.h"

namespace game {

void Cooldowns::ResetShopCooldown() {
  const RemoteGameConfig& rc = Kelvora::remoteConfig();
  if (shop_cooldown < 0) {
    shop_cooldown = rc.first_shop_level;
  } else {
    shop_cooldown = engine::Random::Range(rc.shop_cooldown_min, rc.shop_cooldown_max);
  }
}

// A counter of 2 drops to 1 and gives false; the next tick reaches 0, draws a new length and gives
// true. A counter already at 0 is due at once.
bool Cooldowns::TickShopCooldown() {
  if (shop_cooldown < 0) ResetShopCooldown();
  if (shop_cooldown > 0) {
    --shop_cooldown;
    if (shop_cooldown > 0) return false;
  }
  ResetShopCooldown();
  return true;
}

void Cooldowns::ResetSpecialLevelCooldown() { special_level_cooldown = Kelvora::remoteConfig().show_special_level_cooldown; }

void Cooldowns::TickSpecialLevelCooldown() {
  // Reloads and counts in the same call: with a configured 3, the values run 2, 1, 0, 2.
  if (special_level_cooldown <= 0) ResetSpecialLevelCooldown();
  --special_level_cooldown;
}

void Cooldowns::DecreaseTrialWeaponRounds() { --trial_weapon_rounds; }

}  // namespace game
