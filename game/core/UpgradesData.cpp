/*
 * Looks up upgrade values and prices by type and level. Init must run after the table is filled
 * and again after its entries move, because the lookup holds positions and is not part of the JSON
 * fields. Until then, or for a type without levels, the getters return built-in values and a fixed
 * price.
 */
#include "game/core/UpgradesData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/GameManager.h"

namespace game {

void UpgradesData::Init() {
  lookup_.clear();
  for (size_t i = 0; i < upgrades.size(); ++i) {
    // emplace does not replace an existing key, so the first entry of a type stays in use.
    if (!lookup_.emplace(upgrades[i].type, i).second) {
      engine::Log::Error("Upgrade listed twice: " + upgrades[i].name);
    }
  }
}

bool UpgradesData::HasUpgrade(UpgradeType type) const { return lookup_.count(type) > 0; }

float UpgradesData::BuiltInValue(UpgradeType type) {
  switch (type) {
    case UpgradeType::Drag: return 0.015f;
    case UpgradeType::MinePower: return 15;
    case UpgradeType::ConveyorLength: return 0.5f;
    case UpgradeType::RocketFuel: return 5;
    case UpgradeType::RocketSpeed: return 6;
    case UpgradeType::DronePower: return 10;
    case UpgradeType::DroneHeight: return 3;
    default: return 0;
  }
}

namespace {
const UpgradesData::Level* LevelEntry(const std::vector<UpgradesData::Upgrade>& upgrades,
                                      const std::map<UpgradeType, size_t>& lookup, UpgradeType type, int level) {
  auto it = lookup.find(type);
  // The empty check also protects the size minus one below, which would wrap round for an unsigned
  // 0.
  if (it == lookup.end() || upgrades[it->second].levels.empty()) return nullptr;
  const auto& levels = upgrades[it->second].levels;
  // Levels past the end use the last entry and negative ones the first: with three levels, 7 gives
  // index 2 and -1 gives 0. The negative is removed before the cast, which would turn it into a
  // huge number.
  size_t i = std::min(static_cast<size_t>(std::max(level, 0)), levels.size() - 1);
  return &levels[i];
}
}  // namespace

float UpgradesData::GetValue(UpgradeType type, int level) const {
  const Level* l = LevelEntry(upgrades, lookup_, type, level);
  return l ? l->value : BuiltInValue(type);
}

int UpgradesData::GetPrice(UpgradeType type, int level) const {
  const Level* l = LevelEntry(upgrades, lookup_, type, level);
  return l ? l->price : 1000;
}

float UpgradesData::GetCurrentValue(UpgradeType type) const {
  SaveData* s = GameManager::saveData();
  // Without a save the upgrade is at level 0.
  return GetValue(type, s ? s->upgrades.GetLevel(type) : 0);
}

int UpgradesData::GetCurrentPrice(UpgradeType type) const {
  SaveData* s = GameManager::saveData();
  return GetPrice(type, s ? s->upgrades.GetLevel(type) : 0);
}

}  // namespace game
