// The saved game as the game reads it: the record, then the ranges it is held to.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "game/core/SaveData.h"
#include "game/core/ValueLimits.h"

// Parses the input as a save, checks its round trip, clamps it in place and then checks the ranges
// the clamp has to leave.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  using game::ValueLimits;
  auto save = engine::json::FromJsonText<game::SaveData>(std::string(reinterpret_cast<const char*>(data), size));
  if (!save) return 0;
  fuzz::RequireStableRoundTrip(*save);
  ValueLimits::ClampSave(*save);
  fuzz::Require(save->world >= 1 && save->level >= 1, "world and level start at 1");
  fuzz::Require(save->coins >= 0 && save->hammers >= 0, "balances are not negative");
  fuzz::Require(save->spawns.worldSpawns.size() <= ValueLimits::kMaxSavedObstacles, "saved obstacles are bounded");
  fuzz::Require(save->PickedUpCoins.size() <= ValueLimits::kMaxSavedEntries, "saved lists are bounded");
  // -1 is accepted besides 0 to 100.
  fuzz::Require(save->unlocks.skin_unlock_progress >= -1 && save->unlocks.skin_unlock_progress <= 100,
                "skin progress is a percentage");
  // Clamping may have changed values, so the record is written and read once more in its clamped
  // form.
  fuzz::RequireStableRoundTrip(*save);
  return 0;
}
