/*
 * Holds one flat record of tuning numbers, switches and short text tables, each with a value that
 * stands until a configuration replaces it. Tables that do not fit a plain number travel as
 * strings, some as JSON text and some as comma-separated numbers, so their text still has to be
 * parsed where it is used. The field list at the end names the members that the JSON form carries,
 * so a member and its entry there belong together. Nothing in the struct checks a value: sensible
 * ranges, ordered min and max pairs and well-formed text are up to whoever supplies them.
 */
#pragma once
#include <string>

#include "engine/core/JsonRecord.h"

namespace game {

// Every value the publisher's configuration server can change without a new
// build, with its built-in value. Read through Kelvora::remoteConfig() at the
// moment of use, never kept.
struct RemoteGameConfig {
  bool forReviewers = false;
  bool dynamicLevels = false;
  // An int holding 1 or 0, unlike the bool flags above, so its JSON value is a number and not true
  // or false.
  int taptic_enabled = 1;
  int debug_enabled = 0;
  int rate_us_level = 1;
  int interstitial_min_level = 3;
  int continue_min_level = 3;
  float continue_distance_req = 0.5f;
  float continue_timer = 5;
  int level_completed_coin_reward = 15;
  // JSON text made of number pairs. The first numbers run from 1 to 9 without a 2, the number a
  // new save holds as its current gun and only loadout entry, so a lookup must cope with a number
  // that has no pair.
  std::string gun_prices = "[[1,500],[3,1000],[4,2500],[5,750],[6,750],[7,750],[8,750],[9,750]]";
  float distanceToCoinRatio = 0.1f;
  int level_completed_claim_x = 5;
  int min_special_box_level = 5;
  int special_box_cooldown = 3;
  int limiting_wall_level_amount = 3;
  float player_move_speed = 7.5f;
  float box_mass = 5;
  float rope_bending = 0.01f;
  std::string metric_unit = "ft";
  // Adjacent literals are joined with nothing between them, so the comma between two entries has
  // to stand inside one of the pieces. The eight entries differ only in length, from 50 to 200.
  std::string worlds_json =
      "{\"worlds\":[{\"length\":50,\"boxHp\":20},{\"length\":80,\"boxHp\":20},{\"length\":110,\"boxHp\":20},"
      "{\"length\":130,\"boxHp\":20},{\"length\":150,\"boxHp\":20},{\"length\":170,\"boxHp\":20},"
      "{\"length\":185,\"boxHp\":20},{\"length\":200,\"boxHp\":20}]}";
  // Ranges and difficulties are text inside the JSON: a range is two ends with a dash, as in 1-6,
  // or a single number, as in 19, and a difficulty is one number or a comma-separated list.
  std::string obstacle_difficulties =
      "{\"rules\":[{\"range\":\"1-6\",\"difficulty\":\"1\"},{\"range\":\"7-12\",\"difficulty\":\"1,2\"},"
      "{\"range\":\"13-18\",\"difficulty\":\"1,2,3\"},{\"range\":\"19\",\"difficulty\":\"2,3,4\"}]}";
  int invalid_box_reset_stage_threshold = 1;
  int gameplay_show_weapons_level = 2;
  float box_stay_time = 1;
  std::string gameplay_tutorial_text = "HOLD TO SHOOT";
  int coins_per_box_left = 5;
  int collectables_cooldown = 3;
  int collectables_min_level = 0;
  int bonus_sequence_enabled = 0;
  std::string bonus_sequence_cooldowns = "1,2";
  int loadout_size = 1;
  int skins_enabled = 1;
  int skins_initial_value = 30;
  int skins_progress_value = 10;
  int skins_critical_amount = 80;
  std::string skin_unlock_order = "1,2,3,4,5,7,8";
  int use_special_box_cooldowns = 1;
  int first_special_box_after_level = 4;
  // Both ends are 3, which leaves a single value; when changing one, keep the minimum no greater
  // than the maximum.
  int special_box_cooldown_min = 3;
  int special_box_cooldown_max = 3;
  bool cutOnlyBox = false;
  int show_skip_button_when_more_or_equal_throws_happened = 5;
  int show_special_level_cooldown = 3;
  int special_level_length = 60;
  int shop_enabled = 1;
  int first_shop_level = 5;
  int shop_cooldown_min = 10;
  int shop_cooldown_max = 10;
  int show_weapons_button_min_level = 4;
  // Leaves out 2 and 6, although 6 has a pair in gun_prices, so the two strings do not cover the
  // same numbers.
  std::string weapon_shop_order = "1,3,4,5,7,8,9";
  int weapon_shop_ad_reward_amount = 200;
  // The price lists differ in length: types 1 to 3 have nine entries, types 4 and 5 have ten.
  // Index 9 is therefore valid for the last two types and past the end for the others.
  std::string spawn_shop_prices =
      "{\"spawnPrices\":[{\"type\":1,\"prices\":[3,6,12,15,17,19,21,23,25]},"
      "{\"type\":2,\"prices\":[3,6,12,15,17,19,21,23,25]},{\"type\":3,\"prices\":[3,6,12,15,17,19,21,23,25]},"
      "{\"type\":4,\"prices\":[5,10,20,24,28,32,36,40,44,48]},{\"type\":5,\"prices\":[5,10,15,19,23,27,30,33,36,39]}]}";
  int watch_ad_hammer_enabled = 0;
  int watch_ad_hammer_reward = 10;
  float spawn_overlap_threshold = 1;
  float distance_to_hammer_ratio = 0.1f;
  int free_spawn_index = 2;
  std::string spawnable_unlocks = "[[1,1],[2,1],[3,1],[4,2],[5,3]]";
  int launcher_setting = 0;
  bool launcher_change_mode = false;
  int launcher_crane_rounds = 1;
  int launcher_slingshot_rounds = 1;
  float elastic_sensitivity = 0.001f;
  float elastic_tension = 30;
  float min_throw_distance_to_spawn = 5;
  int claim_x_min_level = 3;
  float claim_x_min_distance = 25;
  int highscore_coins_reward = 10;
  float hammers_to_coins_multiplier = 1;
  int hammers_on_new_level = 5;
  int box_launch_drag_enabled = 0;
  float box_launch_torque = 5;
  float box_contact_limit = 15;
  // SaveData has a separate field of the same name that starts at 0, not 2.
  int multiple_spawnables_reward_count_available = 2;
  float box_high_limit = 5;
  int firebase_level_end = 4;

  // The list is kept by hand, so a new member has to be added here as well as above.
  JSON_FIELDS(RemoteGameConfig, forReviewers, dynamicLevels, taptic_enabled, debug_enabled, rate_us_level,
              interstitial_min_level, continue_min_level, continue_distance_req, continue_timer,
              level_completed_coin_reward, gun_prices, distanceToCoinRatio, level_completed_claim_x,
              min_special_box_level, special_box_cooldown, limiting_wall_level_amount, player_move_speed, box_mass,
              rope_bending, metric_unit, worlds_json, obstacle_difficulties, invalid_box_reset_stage_threshold,
              gameplay_show_weapons_level, box_stay_time, gameplay_tutorial_text, coins_per_box_left,
              collectables_cooldown, collectables_min_level, bonus_sequence_enabled, bonus_sequence_cooldowns,
              loadout_size, skins_enabled, skins_initial_value, skins_progress_value, skins_critical_amount,
              skin_unlock_order, use_special_box_cooldowns, first_special_box_after_level, special_box_cooldown_min,
              special_box_cooldown_max, cutOnlyBox, show_skip_button_when_more_or_equal_throws_happened,
              show_special_level_cooldown, special_level_length, shop_enabled, first_shop_level, shop_cooldown_min,
              shop_cooldown_max, show_weapons_button_min_level, weapon_shop_order, weapon_shop_ad_reward_amount,
              spawn_shop_prices, watch_ad_hammer_enabled, watch_ad_hammer_reward, spawn_overlap_threshold,
              distance_to_hammer_ratio, free_spawn_index, spawnable_unlocks, launcher_setting, launcher_change_mode,
              launcher_crane_rounds, launcher_slingshot_rounds, elastic_sensitivity, elastic_tension,
              min_throw_distance_to_spawn, claim_x_min_level, claim_x_min_distance, highscore_coins_reward,
              hammers_to_coins_multiplier, hammers_on_new_level, box_launch_drag_enabled, box_launch_torque,
              box_contact_limit, multiple_spawnables_reward_count_available, box_high_limit, firebase_level_end)
};

}  // namespace game
