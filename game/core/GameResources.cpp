/*
 * Fills the game's data tables from assets, answers lookups in them and reports template names
 * that resolve to nothing. Awake decides which copy lives on across scene loads and is reachable
 * through SceneRefs. LoadFromAssets fills the tables, while the spawn prices come separately from
 * the remote configuration through LoadSpawnPrices. Lookups are linear scans that return pointers
 * into the tables, so reloading a table invalidates them.
 */
#include "game/core/GameResources.h"

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "game/core/DataAssets.h"
#include "game/core/GameManager.h"
#include "game/core/SceneRefs.h"
#include "game/core/ValueLimits.h"
#include "game/publishing/Kelvora.h"

namespace game {

const std::vector<int>* SpawnPrices::GetPrices(SpawnableType type) const {
  // The first entry of a type wins, so a later duplicate has no effect.
  for (const SpawnPriceInfo& p : spawnPrices)
    if (p.type == type) return &p.prices;
  engine::Log::Error("Type Missing");
  return nullptr;
}

void GameResources::Awake() {
  // The check must precede the registration: a copy that comes with a reloaded scene leaves here
  // and the registered one stays in place.
  if (SceneRefs::gameResources()) {
    engine::Destroy(gameObject());
    return;
  }
  engine::DontDestroyOnLoad(gameObject());
  SceneRefs::gameResources() = this;
}

bool GameResources::LoadFromAssets() {
  // The results are joined with &= and not &&, so a failed table does not stop the later ones from
  // loading and one run shows every failure.
  bool ok = DataAssets::Load("WorldData", worlds.data);
  ok &= DataAssets::Load("UpgradesData", Upgrades);
  ok &= DataAssets::Load("LevelsData", Levels);
  ok &= DataAssets::Load("CharacterData", Players);
  ok &= DataAssets::Load("LauncherData", LauncherData);
  GunTable guns;
  ok &= DataAssets::Load("GunData", guns);
  Guns = std::move(guns.guns);
  // The cast picks the base part of this same object, whose JSON fields describe the table, so the
  // lists are filled in place.
  ok &= DataAssets::Load("GameResources", static_cast<ResourceTemplates&>(*this));
  return ok;
}

const GunTemplate* GameResources::FindGun(GunType type) const {
  for (const GunTemplate& g : Guns)
    if (g.data.gunType == type) return &g;
  return nullptr;
}

const GunTemplate* GameResources::GetGun(GunType type) const {
  const GunTemplate* gun = FindGun(type);
  if (!gun) engine::Log::Warning("Gun not found.");
  return gun;
}

const GunTemplate* GameResources::GetGun(int type) const { return GetGun(static_cast<GunType>(type)); }

void GameResources::LoadSpawnPrices() {
  // The old prices are replaced even when the remote text is empty or unreadable; SpawnPrice is
  // then empty and there is nothing to clamp.
  SpawnPrice = GameManager::FromJsonOrNull<SpawnPrices>(Kelvora::remoteConfig().spawn_shop_prices);
  if (SpawnPrice)
    for (SpawnPriceInfo& info : SpawnPrice->spawnPrices) ValueLimits::ClampPrices(info.prices, "spawn_shop_prices");
}

std::vector<std::string> GameResources::UnresolvedTemplates() const {
  std::vector<std::string> missing;
  auto check = [&](const PrefabRef& r) {
    // An empty reference means that no template was set and is not reported; only a name without a
    // prefab is.
    if (!r.empty() && !r.get()) missing.push_back(r.name());
  };
  auto checkAll = [&](const std::vector<PrefabRef>& list) {
    for (const PrefabRef& r : list) check(r);
  };
  checkAll(Obstacles);
  checkAll(Boxes);
  checkAll(SlingshotBoxes);
  checkAll(collectables);
  for (const GunTemplate& g : Guns) check(g.prefab);
  for (const auto& [type, info] : Spawnables) check(info.spawnable);
  for (const PrefabRef* r : {&flyingCoin, &flyingHammer, &coinCollectable, &floatingText}) check(*r);
  for (const SkinInfo& s : boxSkins) {
    check(s.throwable);
    check(s.explosionEffect);
  }
  for (const Character& c : Players.data) check(c.player);
  for (const auto& s : LauncherData.craneData) check(s.launcher), check(s.preview);
  for (const auto& s : LauncherData.elasticData) check(s.launcher), check(s.preview);
  check(Levels.testChunk);
  for (const WorldInfo& w : Levels.worlds) {
    checkAll(w.worldObstacles.chunks);
    checkAll(w.worldObstacles.chunksBonulLevel);
    checkAll(w.worldObstacles.chunkGroups);
    const WorldEnv& e = w.worldEnvironment;
    check(e.leftSide), check(e.rightSide), check(e.envGround);
    checkAll(e.initialChunks);
    for (const Environment& env : e.environments) checkAll(env.env);
  }
  // std::unique drops only neighbouring duplicates, so the names are sorted first: b, a, b becomes
  // a, b, b and then a, b.
  std::sort(missing.begin(), missing.end());
  missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
  return missing;
}

}  // namespace game
