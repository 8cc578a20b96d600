#pragma once
#include "engine/core/JsonRecord.h"
#include "engine/core/OrderedMap.h"
#include "game/core/UpgradeType.h"

namespace game {

// The bought level of each upgrade; an absent type is level 0.
struct UpgradesSave {
  engine::OrderedMap<UpgradeType, int> upgrade_levels;

  int GetLevel(UpgradeType type) const {
    const int* v = upgrade_levels.Find(type);
    return v ? *v : 0;
  }
  void IncreaseLevel(UpgradeType type) { upgrade_levels[type] += 1; }

  JSON_FIELDS(UpgradesSave, upgrade_levels)
};

}  // namespace game
