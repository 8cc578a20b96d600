#pragma once
#include "engine/core/JsonRecord.h"

namespace game {

// Counters that decide when something recurs; -1 means not started.
struct Cooldowns {
  bool showedShop = false;
  int claim_cooldown = -1;
  int collectables_cooldown = 0;
  int bonus_sequence_cooldown = -1;
  int special_box_cooldown = -1;
  int shop_cooldown = -1;
  int special_level_cooldown = -1;
  int trial_weapon_rounds = -1;

  void ResetShopCooldown();
  // True when the shop is due; re-arms itself then.
  bool TickShopCooldown();
  void ResetSpecialLevelCooldown();
  void TickSpecialLevelCooldown();
  void DecreaseTrialWeaponRounds();

  JSON_FIELDS(Cooldowns, showedShop, claim_cooldown, collectables_cooldown, bonus_sequence_cooldown,
              special_box_cooldown, shop_cooldown, special_level_cooldown, trial_weapon_rounds)
};

}  // namespace game
