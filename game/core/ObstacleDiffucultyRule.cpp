#include "game/core/ObstacleDiffucultyRule.h"

#include "engine/core/Log.h"
#include "game/core/GameUtils.h"

namespace game {

bool ObstacleDiffucultyRule::IsInRange(int value) const {
  std::vector<int> bounds;
  // A malformed bound makes the rule match nothing rather than fail the world build.
  if (!GameUtils::TryParseIntArray(range, '-', bounds)) return false;
  if (bounds.size() == 2) return bounds[0] <= value && value <= bounds[1];
  if (bounds.size() == 1) return value >= bounds[0];
  engine::Log::Error("Wrong range");
  return false;
}

std::vector<int> ObstacleDiffucultyRule::GetDifficulties() const {
  std::vector<int> out;
  GameUtils::TryParseIntArray(difficulty, ',', out);
  return out;
}

}  // namespace game
