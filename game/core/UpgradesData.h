#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "game/core/UpgradeType.h"

namespace game {

// Upgrade values and prices per level; types the table does not list use built-in values.
class UpgradesData {
 public:
  struct Level {
    float value = 0;
    int price = 0;
    JSON_FIELDS(Level, value, price)
  };
  struct Upgrade {
    UpgradeType type = UpgradeType::Invalid;
    std::string name;
    std::vector<Level> levels;
    JSON_FIELDS(Upgrade, type, name, levels)
  };

  std::vector<Upgrade> upgrades;

  // Builds the lookup; a second entry of one type is a data error and is ignored.
  void Init();
  bool HasUpgrade(UpgradeType type) const;
  float GetValue(UpgradeType type, int level) const;
  int GetPrice(UpgradeType type, int level) const;
  float GetCurrentValue(UpgradeType type) const;
  int GetCurrentPrice(UpgradeType type) const;
  static float BuiltInValue(UpgradeType type);

  JSON_FIELDS(UpgradesData, upgrades)

 private:
  // Indices into `upgrades`, so copies of the table stay valid.
  std::map<UpgradeType, size_t> lookup_;
};

struct JsonSaveUpgrade {
  std::vector<UpgradesData::Upgrade> upgrades;
  JSON_FIELDS(JsonSaveUpgrade, upgrades)
};

}  // namespace game
