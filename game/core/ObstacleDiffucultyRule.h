#pragma once
#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"

namespace game {

// One rule of the remote obstacle difficulty table: a world range ("7-12", or
// "19" for 19 and above) and the chunk difficulties allowed there ("1,2").
struct ObstacleDiffucultyRule {
  std::string range;
  std::string difficulty;

  bool IsInRange(int value) const;
  std::vector<int> GetDifficulties() const;

  JSON_FIELDS(ObstacleDiffucultyRule, range, difficulty)
};

struct ObstacleDiffucultyRules {
  std::vector<ObstacleDiffucultyRule> rules;
  JSON_FIELDS(ObstacleDiffucultyRules, rules)
};

}  // namespace game
