/*
 * Holds remote and saved values to their ranges, in place, with a warning for each value changed
 * and each list shortened. The public methods each walk one kind of data and pass its fields to
 * the two Clamp overloads and its lists to Truncate or TruncateTable. ThrowBreaker changes
 * nothing: it reports the first value that would spoil a throw, and shares kThrowRanges with
 * ClampRemote so that both judge by the same limits. It has to see the config before ClampRemote
 * does, because afterwards those values are all within range.
 */
#include "game/core/ValueLimits.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/core/Log.h"
#include "game/core/RemoteGameConfig.h"
#include "game/core/SaveData.h"
#include "game/core/WorldData.h"

namespace game {
namespace {

// The warning is built before the resize, since it reports the old size.
template <class V>
void Truncate(V& list, size_t max, const std::string& what) {
  if (list.size() <= max) return;
  engine::Log::Warning(what + " has " + std::to_string(list.size()) + " entries; only the first " +
                       std::to_string(max) + " are kept");
  list.resize(max);
}

// Rebuilds the table from its first `max` entries in iteration order, so which ones survive
// depends on how M orders its keys.
template <class M>
void TruncateTable(M& table, size_t max, const std::string& what) {
  if (static_cast<size_t>(table.Count()) <= max) return;
  engine::Log::Warning(what + " has " + std::to_string(table.Count()) + " entries; only the first " +
                       std::to_string(max) + " are kept");
  M kept;
  size_t n = 0;
  for (const auto& [k, v] : table) {
    // The test comes before the copy: with max 2, entries 0 and 1 are copied and the loop stops at
    // the third.
    if (n++ == max) break;
    kept[k] = v;
  }
  table = std::move(kept);
}

// Uses %g because std::to_string prints six fixed decimals: 0.0002 would read 0.000200, and
// 0.0000001 would read as zero.
std::string Shown(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

// The remote values a throw's start, flight and end depend on, with the range
// in which a throw still starts, moves and ends (the built-in value well inside).
struct ThrowRange {
  // A pointer to member, so one constant table can be applied to any config object through
  // c.*(t.value).
  float RemoteGameConfig::*value;
  float lo, hi;
  const char* name;
};
constexpr ThrowRange kThrowRanges[] = {
    // Lighter boxes are shot off the side of the track and never land; heavier ones barely move.
    {&RemoteGameConfig::box_mass, 2.5f, 20, "box_mass"},
    // The stillness a throw waits for before it ends.
    {&RemoteGameConfig::box_stay_time, 0, 10, "box_stay_time"},
    {&RemoteGameConfig::rope_bending, 0, 1, "rope_bending"},
    // Past these the box spins or is kicked so hard it never comes to rest.
    {&RemoteGameConfig::box_launch_torque, 0, 20, "box_launch_torque"},
    {&RemoteGameConfig::box_contact_limit, 0, 50, "box_contact_limit"},
    {&RemoteGameConfig::box_high_limit, 0, 100, "box_high_limit"},
    // Outside these a drag can no longer pull the slingshot back.
    {&RemoteGameConfig::elastic_sensitivity, 0.0002f, 0.01f, "elastic_sensitivity"},
    {&RemoteGameConfig::elastic_tension, 1, 100, "elastic_tension"},
};

// Written as a negated "inside" test because every comparison with NaN is false: NaN counts as
// outside here, while v < lo || v > hi would let it pass.
bool Outside(float v, float lo, float hi) { return !(v >= lo && v <= hi); }

}  // namespace

// Expects lo <= hi. Both ends are allowed values and pass without a warning.
void ValueLimits::Clamp(int& value, int lo, int hi, const std::string& what) {
  if (value >= lo && value <= hi) return;
  const int used = value < lo ? lo : hi;
  engine::Log::Warning(what + " = " + std::to_string(value) + " is outside " + std::to_string(lo) + ".." +
                       std::to_string(hi) + "; " + std::to_string(used) + " is used");
  value = used;
}

// NaN fails the range test and then the test against hi, so it ends up as lo. An infinity goes to
// the end on its own side.
void ValueLimits::Clamp(float& value, float lo, float hi, const std::string& what) {
  if (value >= lo && value <= hi) return;
  // Not a number counts as below the range.
  const float used = value > hi ? hi : lo;
  engine::Log::Warning(what + " = " + Shown(value) + " is outside " + Shown(lo) + ".." + Shown(hi) + "; " +
                       Shown(used) + " is used");
  value = used;
}

// Covers the plain numbers only. The worlds table and price lists arrive as text and are clamped
// by ClampWorlds, ClampPrices and ClampPriceRows once parsed.
void ValueLimits::ClampRemote(RemoteGameConfig& c) {
  const std::string r = "Remote value ";
  Clamp(c.special_level_length, kMinLevelLength, kMaxLevelLength, r + "special_level_length");
  for (const ThrowRange& t : kThrowRanges) Clamp(c.*(t.value), t.lo, t.hi, r + t.name);
  Clamp(c.loadout_size, 0, kMaxLoadoutSize, r + "loadout_size");
  // The pairs hold pointers, so the clamp writes to the config itself. The first entry names
  // std::pair to give the list its element type.
  for (auto [value, name] : {std::pair{&c.skins_initial_value, "skins_initial_value"},
                             {&c.skins_progress_value, "skins_progress_value"},
                             {&c.skins_critical_amount, "skins_critical_amount"}})
    Clamp(*value, 0, 100, r + name);
  for (auto [value, name] : {std::pair{&c.level_completed_coin_reward, "level_completed_coin_reward"},
                             {&c.weapon_shop_ad_reward_amount, "weapon_shop_ad_reward_amount"},
                             {&c.watch_ad_hammer_reward, "watch_ad_hammer_reward"},
                             {&c.highscore_coins_reward, "highscore_coins_reward"},
                             {&c.hammers_on_new_level, "hammers_on_new_level"},
                             {&c.coins_per_box_left, "coins_per_box_left"}})
    Clamp(*value, 0, kMaxAmount, r + name);
  Clamp(c.level_completed_claim_x, 0, kMaxClaimMultiplier, r + "level_completed_claim_x");
  for (auto [value, name] : {std::pair{&c.distanceToCoinRatio, "distanceToCoinRatio"},
                             {&c.distance_to_hammer_ratio, "distance_to_hammer_ratio"},
                             {&c.hammers_to_coins_multiplier, "hammers_to_coins_multiplier"}})
    Clamp(*value, 0.0f, kMaxRatio, r + name);
}

std::string ValueLimits::ThrowBreaker(const RemoteGameConfig& c) {
  // Reports in table order and stops at the first hit, so a config with box_mass 30 and
  // rope_bending 2 gives only "box_mass = 30".
  for (const ThrowRange& t : kThrowRanges)
    if (Outside(c.*(t.value), t.lo, t.hi)) return t.name + (" = " + Shown(c.*(t.value)));
  // Only the lower end matters here: a level that is too long is shortened by ClampRemote and can
  // still be finished.
  if (c.special_level_length < kMinLevelLength)
    return "special_level_length = " + std::to_string(c.special_level_length);
  // A table that does not read is replaced by the built-in one, which plays.
  auto table = engine::json::FromJsonText<Worlds>(c.worlds_json);
  if (!table) return "";
  // Entries past kMaxWorlds are ignored because ClampWorlds drops them before play.
  const size_t n = std::min(table->worlds.size(), static_cast<size_t>(kMaxWorlds));
  for (size_t i = 0; i < n; ++i) {
    const World& w = table->worlds[i];
    const std::string world = "world " + std::to_string(i + 1);
    // Too long a track is only cut short; too short a one ends every throw at the crane.
    if (!(w.length >= static_cast<float>(kMinLevelLength))) return world + " length = " + Shown(w.length);
    // Too many hit points do not count as a breaker; ClampWorlds just lowers them to kMaxBoxHp.
    if (w.boxHp < kMinBoxHp) return world + " boxHp = " + std::to_string(w.boxHp);
  }
  return "";
}

void ValueLimits::ClampWorlds(Worlds& table) {
  // Shortening comes first, so the loop below handles, and warns about, at most kMaxWorlds
  // entries.
  Truncate(table.worlds, kMaxWorlds, "The worlds table");
  for (size_t i = 0; i < table.worlds.size(); ++i) {
    World& w = table.worlds[i];
    const std::string what = "World " + std::to_string(i + 1) + " ";
    Clamp(w.length, static_cast<float>(kMinLevelLength), static_cast<float>(kMaxLevelLength), what + "length");
    Clamp(w.boxCount, 0, kMaxAmount, what + "boxCount");
    Clamp(w.boxHp, kMinBoxHp, kMaxBoxHp, what + "boxHp");
  }
}

void ValueLimits::ClampSave(SaveData& s) {
  const std::string v = "Saved value ";
  // Levels and worlds count from 1. With INT_MAX as the upper end, only the lower end can ever
  // take effect in these four calls.
  Clamp(s.level, 1, INT_MAX, v + "level");
  Clamp(s.world, 1, INT_MAX, v + "world");
  Clamp(s.coins, 0, INT_MAX, v + "coins");
  Clamp(s.hammers, 0, INT_MAX, v + "hammers");
  // The cap leaves room for later increments: 1000000000 + 1 is still far below the int maximum of
  // 2147483647.
  for (auto [value, name] : {std::pair{&s.launch_count, "launch_count"},
                             {&s.bonusSequencesCompleted, "bonusSequencesCompleted"},
                             {&s.multiple_spawnables_reward_count_available,
                              "multiple_spawnables_reward_count_available"},
                             {&s.launcher_crane_rounds_passed, "launcher_crane_rounds_passed"},
                             {&s.launcher_slingshot_rounds_passed, "launcher_slingshot_rounds_passed"},
                             {&s.unlocks.unlock_screen_shown, "unlock_screen_shown"}})
    Clamp(*value, 0, kMaxCounter, v + name);
  Cooldowns& cd = s.cooldowns;
  // Cooldowns may be negative. WorldEnd::ApplyRules stores -1 in trial_weapon_rounds once a trial
  // is over, and a lower end of 0 would turn that into a trial that has just run out.
  for (auto [value, name] : {std::pair{&cd.claim_cooldown, "claim_cooldown"},
                             {&cd.collectables_cooldown, "collectables_cooldown"},
                             {&cd.bonus_sequence_cooldown, "bonus_sequence_cooldown"},
                             {&cd.special_box_cooldown, "special_box_cooldown"},
                             {&cd.shop_cooldown, "shop_cooldown"},
                             {&cd.special_level_cooldown, "special_level_cooldown"},
                             {&cd.trial_weapon_rounds, "trial_weapon_rounds"}})
    Clamp(*value, -kMaxCounter, kMaxCounter, v + name);
  // -1 is let through as a value of its own beside the 0 to 100 progress.
  Clamp(s.unlocks.skin_unlock_progress, -1, 100, v + "skin_unlock_progress");

  Truncate(s.spawns.worldSpawns, kMaxSavedObstacles, "The saved obstacle list");
  Truncate(s.loadout, kMaxSavedEntries, "The saved loadout");
  Truncate(s.PickedUpCoins, kMaxSavedEntries, "The saved picked-up coins");
  Truncate(s.unlocks.skinUnlocks, kMaxSavedEntries, "The saved skin unlocks");
  TruncateTable(s.spawns.spawn_counters, kMaxSavedEntries, "The saved obstacle counters");
  TruncateTable(s.unlocks.spawnUnlocks, kMaxSavedEntries, "The saved obstacle unlocks");
  TruncateTable(s.unlocks.gunUnlocks, kMaxSavedEntries, "The saved gun unlocks");
  TruncateTable(s.unlocks.characterUnlocks, kMaxSavedEntries, "The saved character unlocks");
  TruncateTable(s.unlocks.craneSkins, kMaxSavedEntries, "The saved crane skins");
  TruncateTable(s.unlocks.elasticLauncherSkins, kMaxSavedEntries, "The saved slingshot skins");
  TruncateTable(s.upgrades.upgrade_levels, kMaxSavedEntries, "The saved upgrade levels");
  // Runs after the tables are shortened, so entries about to be dropped cause no warnings. The
  // reference binding makes the clamp change the stored count.
  for (auto& [type, count] : s.spawns.spawn_counters) Clamp(count, 0, kMaxCounter, v + "spawn_counters entry");
  for (auto& [type, level] : s.upgrades.upgrade_levels) Clamp(level, 0, kMaxCounter, v + "upgrade_levels entry");
}

// Each price out of range gives its own warning, all with the same remote name.
void ValueLimits::ClampPrices(std::vector<int>& prices, const std::string& name) {
  Truncate(prices, kMaxSavedEntries, "Remote value " + name);
  for (int& p : prices) Clamp(p, 0, kMaxAmount, "A price in remote value " + name);
}

// Only the second column is touched: [3, -50] becomes [3, 0]. Rows with fewer than two numbers
// have no price and stay as they are.
void ValueLimits::ClampPriceRows(std::vector<std::vector<int>>& rows, const std::string& name) {
  Truncate(rows, kMaxSavedEntries, "Remote value " + name);
  for (std::vector<int>& row : rows)
    if (row.size() >= 2) Clamp(row[1], 0, kMaxAmount, "A price in remote value " + name);
}

int ValueLimits::ClampChunkCount(float count) {
  // Catches NaN as well as zero and negative counts, all without a warning.
  if (!(count > 0)) return 0;
  // Must come before the cast, since converting a float beyond the int range is undefined. A count
  // of 1000.4 already warns and gives 1000, while 12.7 passes and gives 12.
  if (count > static_cast<float>(kMaxChunks)) {
    engine::Log::Warning("The track would hold " + Shown(count) + " obstacle chunks; only " +
                         std::to_string(kMaxChunks) + " are laid");
    return kMaxChunks;
  }
  return static_cast<int>(std::floor(count));
}

}  // namespace game
