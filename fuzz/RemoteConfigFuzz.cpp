// The configuration document from the server or its cache: the record, the
// ranges its values are held to, and the tables carried inside it as texts.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "game/core/GameResources.h"
#include "game/core/Utilities.h"
#include "game/core/ValueLimits.h"
#include "game/publishing/KelvoraRemoteJSONConfig.h"

// Reads the input as the configuration record and stops early when it does not parse. An accepted
// record must survive a write and a second read before ClampRemote changes it in place, and the
// bounds are checked only after that. The tables nested inside as texts are then parsed one by one
// from the clamped record.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  using game::ValueLimits;
  auto document =
      engine::json::FromJsonText<game::KelvoraRemoteJSONConfig>(std::string(reinterpret_cast<const char*>(data), size));
  if (!document) return 0;
  fuzz::RequireStableRoundTrip(*document);
  game::RemoteGameConfig& config = document->game_config;
  ValueLimits::ClampRemote(config);
  fuzz::Require(config.special_level_length >= 0 && config.special_level_length <= ValueLimits::kMaxLevelLength,
                "the special level length is bounded");
  fuzz::Require(config.loadout_size <= ValueLimits::kMaxLoadoutSize, "the loadout is bounded");
  // A nested table that does not parse is skipped rather than ending the run, so the price texts
  // below still get read.
  if (auto worlds = engine::json::FromJsonText<game::Worlds>(config.worlds_json)) ValueLimits::ClampWorlds(*worlds);
  if (auto prices = engine::json::FromJsonText<game::SpawnPrices>(config.spawn_shop_prices))
    for (game::SpawnPriceInfo& info : prices->spawnPrices) ValueLimits::ClampPrices(info.prices, "spawn_shop_prices");
  auto rows = game::JsonWrap2<int>::FromJson(config.gun_prices, "");
  ValueLimits::ClampPriceRows(rows, "gun_prices");
  game::JsonWrap2<int>::FromJson(config.spawnable_unlocks, "");
  return 0;
}
