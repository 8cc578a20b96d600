#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/OrderedMap.h"
#include "game/core/CharacterData.h"
#include "game/core/GunData.h"
#include "game/core/LauncherData.h"
#include "game/core/LevelsData.h"
#include "game/core/PrefabRef.h"
#include "game/core/SlotMachineData.h"
#include "game/core/UpgradesData.h"
#include "game/core/WorldData.h"
#include "game/physics/SpawnableType.h"

namespace game {

struct SpawnableInfo {
  std::string name;
  PrefabRef spawnable;
  std::string icon;
  JSON_FIELDS(SpawnableInfo, name, spawnable, icon)
};

struct SpawnPriceInfo {
  SpawnableType type = SpawnableType::Invalid;
  std::vector<int> prices;
  JSON_FIELDS(SpawnPriceInfo, type, prices)
};

struct SpawnPrices {
  std::vector<SpawnPriceInfo> spawnPrices;
  // Logs "Type Missing" and gives nothing for a type without prices.
  const std::vector<int>* GetPrices(SpawnableType type) const;
  JSON_FIELDS(SpawnPrices, spawnPrices)
};

struct SkinInfo {
  std::string skin;
  PrefabRef throwable;
  PrefabRef explosionEffect;
  Rarity rarity = Rarity::Invalid;
  JSON_FIELDS(SkinInfo, skin, throwable, explosionEffect, rarity)
};

// The template lists that the scene sets on the game resources.
struct ResourceTemplates {
  std::vector<PrefabRef> Obstacles;
  std::vector<PrefabRef> Boxes;
  std::vector<PrefabRef> SlingshotBoxes;
  engine::OrderedMap<SpawnableType, SpawnableInfo> Spawnables;
  PrefabRef flyingCoin;
  PrefabRef flyingHammer;
  PrefabRef coinCollectable;
  PrefabRef floatingText;
  std::vector<PrefabRef> collectables;
  std::vector<SkinInfo> boxSkins;
  std::string defaultBoxMesh;
  std::string skinBoxMesh;
  // The mesh a skin without a model of its own dresses the box in: the first
  // skin's own, one for all the others.
  const std::string& BoxMeshOfSkin(int skin) const { return skin == 0 ? defaultBoxMesh : skinBoxMesh; }
  JSON_FIELDS(ResourceTemplates, Obstacles, Boxes, SlingshotBoxes, Spawnables, flyingCoin, flyingHammer,
              coinCollectable, floatingText, collectables, boxSkins, defaultBoxMesh, skinBoxMesh)
};

// Every template and data table the game needs. The first one survives scene
// loads and registers itself; a later copy destroys its own object. The template
// lists come from the "GameResources" data table.
class GameResources : public engine::Behaviour, public ResourceTemplates {
 public:
  void Awake() override;

  // Reads every data table from assets/data; false (with an error logged) when one is missing or unreadable.
  bool LoadFromAssets();
  const GunTemplate* GetGun(GunType type) const;
  const GunTemplate* GetGun(int type) const;
  // As GetGun, without the warning.
  const GunTemplate* FindGun(GunType type) const;
  void LoadSpawnPrices();
  // Template names that no registered prefab answers to.
  std::vector<std::string> UnresolvedTemplates() const;

  WorldData worlds;
  UpgradesData Upgrades;
  LevelsData Levels;
  CharacterData Players;
  game::LauncherData LauncherData;
  std::vector<GunTemplate> Guns;
  std::optional<SpawnPrices> SpawnPrice;
};

// The gun templates file holds a list.
struct GunTable {
  std::vector<GunTemplate> guns;
  JSON_FIELDS(GunTable, guns)
};

}  // namespace game
