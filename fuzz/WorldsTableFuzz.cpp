// The worlds table as the game scene reads it at every start.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "game/core/ValueLimits.h"
#include "game/core/WorldData.h"

// Parses the input as a worlds table, checks the round trip on the values as read, then clamps the
// table in place. The table size and each world's length and box hit points are checked last,
// since only the clamp bounds them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  using game::ValueLimits;
  auto table = engine::json::FromJsonText<game::Worlds>(std::string(reinterpret_cast<const char*>(data), size));
  if (!table) return 0;
  fuzz::RequireStableRoundTrip(*table);
  ValueLimits::ClampWorlds(*table);
  fuzz::Require(table->worlds.size() <= ValueLimits::kMaxWorlds, "the table is bounded");
  for (const game::World& w : table->worlds) {
    fuzz::Require(w.length >= 0 && w.length <= ValueLimits::kMaxLevelLength, "a world's length is bounded");
    fuzz::Require(w.boxHp >= 0 && w.boxHp <= ValueLimits::kMaxBoxHp, "a box's hit points are bounded");
  }
  return 0;
}
