/*
 * Fills the worlds table from the remote text, or from a default-constructed config when that
 * yields no worlds, and looks worlds up by number.
 */
#include "game/core/WorldData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/ValueLimits.h"
#include "game/publishing/Kelvora.h"

namespace game {

void WorldData::LoadWorlds() {
  auto parsed = GameManager::FromJsonOrNull<Worlds>(Kelvora::remoteConfig().worlds_json);
  if (parsed && !parsed->worlds.empty()) {
    data = std::move(*parsed);
    ValueLimits::ClampWorlds(data);
    return;
  }
  if (parsed) engine::Log::Error("Json is null");
  data = *engine::json::FromJsonText<Worlds>(RemoteGameConfig{}.worlds_json);
}

const World& WorldData::GetWorld(int world) const {
  static const World kEmpty{};
  if (data.worlds.empty()) return kEmpty;
  // With 5 worlds, number 0 gives entry 0 and number 9 gives entry 4.
  size_t index = static_cast<size_t>(std::clamp(world - 1, 0, static_cast<int>(data.worlds.size()) - 1));
  return data.worlds[index];
}

}  // namespace game
