#pragma once
#include <string>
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

  // Recomputes the obstacle unlock flags from the remote table and the saved world.
  void Init();
  void SetSpawnableUnlocked(SpawnableType type);
  std::vector<SpawnableType> GetUnlockedSpawnables() const;
  bool IsGunUnlocked(GunType type) const;
  void UnlockGun(GunType type, bool select);
  bool HasLockedPricedGun() const;
  bool CanAffordLockedGun() const;
  bool IsCharacterUnlocked(CharacterType type) const;
  void UnlockCharacter(CharacterType type, bool select);
  bool HasLockedCharacter() const;
  bool IsElasticSkinUnlocked(ElasticSkinType type) const;
  void UnlockElasticSkin(ElasticSkinType type, bool select);
  bool IsCraneSkinUnlocked(CraneSkinType type) const;
  void UnlockCraneSkin(CraneSkinType type, bool select);
  bool IsSkinUnlocked(int index) const;
  void UnlockSkin(int index, bool select);
  void UnlockAllSkins();
  bool HasSkinsToUnlock() const;
  // False for a blank list; else whether some listed index is not owned. Indices
  // that name no box skin count as owned, so they are never offered.
  bool Check(const std::string& list, const std::vector<int>& owned) const;
  int GetNextSkinToUnlock();
  int GetSkinUnlockProgress();
  // The selected box skin, 0 when the saved index names no skin.
  int SelectedSkin() const;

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
