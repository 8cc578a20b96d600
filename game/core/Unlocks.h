#pragma once
#include <vector>

#include "engine/core/JsonRecord.h"
#include "engine/core/OrderedMap.h"
#include "game/core/ItemTypes.h"
#include "game/physics/SpawnableType.h"

namespace game {

// What the player owns. Ownership in the gun, character and skin tables is the
// presence of the key; the stored value is always true.
struct Unlocks {
  engine::OrderedMap<SpawnableType, bool> spawnUnlocks;
  engine::OrderedMap<GunType, bool> gunUnlocks = Single(GunType::UMP);
  engine::OrderedMap<CharacterType, bool> characterUnlocks = Single(CharacterType::SWAT);
  engine::OrderedMap<CraneSkinType, bool> craneSkins = Single(CraneSkinType::Default);
  engine::OrderedMap<ElasticSkinType, bool> elasticLauncherSkins = Single(ElasticSkinType::Default);
  std::vector<int> skinUnlocks{0};
  int skin_unlock_progress = -1;
  int unlock_screen_shown = 0;
  int selected_skin = 0;

  JSON_FIELDS(Unlocks, spawnUnlocks, gunUnlocks, characterUnlocks, craneSkins, elasticLauncherSkins, skinUnlocks,
              skin_unlock_progress, unlock_screen_shown, selected_skin)

 private:
  template <class K>
  static engine::OrderedMap<K, bool> Single(K key) {
    engine::OrderedMap<K, bool> m;
    m[key] = true;
    return m;
  }
};

}  // namespace game
