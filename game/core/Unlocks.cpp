/*
 * Tracks what the player owns and answers what can still be unlocked. Ownership lives in the maps
 * and the skin list, while the tables of prices, obstacle worlds and skin order are parsed from
 * the remote config when they are needed. Guns and skins are also checked against the loaded
 * resources, so an entry without a template or box skin is not offered. Choosing a gun, character,
 * elastic or crane skin writes to the save data, but the chosen box skin is kept here.
 */
#include "game/core/Unlocks.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/GameUtils.h"
#include "game/core/Player.h"
#include "game/core/SceneRefs.h"
#include "game/core/Utilities.h"
#include "game/core/ValueLimits.h"
#include "game/publishing/Kelvora.h"

namespace game {
namespace {
GameResources* Resources() { return SceneRefs::gameResources().get(); }

int BoxSkinCount() {
  // Without resources the count is 0, which makes every skin index invalid and SelectedSkin fall
  // back to 0.
  GameResources* r = Resources();
  return r ? static_cast<int>(r->boxSkins.size()) : 0;
}

bool HasTemplate(GunType type) {
  GameResources* r = Resources();
  if (!r) return false;
  return std::any_of(r->Guns.begin(), r->Guns.end(), [&](const GunTemplate& g) { return g.data.gunType == type; });
}

bool ValidSkin(int index) { return index >= 0 && index < BoxSkinCount(); }

// Each row is read as gun type, then price. The text is parsed and clamped again on every call, so
// avoid calling this in a tight loop.
std::vector<std::vector<int>> GunPrices() {
  std::vector<std::vector<int>> rows = JsonWrap2<int>::FromJson(Kelvora::remoteConfig().gun_prices, "");
  ValueLimits::ClampPriceRows(rows, "gun_prices");
  return rows;
}
}  // namespace

void Unlocks::Init() {
  SaveData* save = GameManager::saveData();
  // With no save the player counts as being in world 1.
  int world = save ? save->world : 1;
  for (const auto& pair : JsonWrap2<int>::FromJson(Kelvora::remoteConfig().spawnable_unlocks, "[[]]")) {
    if (pair.size() < 2) continue;  // a malformed row unlocks nothing
    // A row {4, 3} gives type 4 the value false in world 2 and true from world 3 on. The flag is
    // overwritten, even one set by SetSpawnableUnlocked; types the table does not list keep
    // theirs.
    spawnUnlocks[static_cast<SpawnableType>(pair[0])] = world >= pair[1];
  }
}

void Unlocks::SetSpawnableUnlocked(SpawnableType type) { spawnUnlocks[type] = true; }

std::vector<SpawnableType> Unlocks::GetUnlockedSpawnables() const {
  std::vector<SpawnableType> out;
  for (const auto& [type, unlocked] : spawnUnlocks)
    if (unlocked) out.push_back(type);
  return out;
}

bool Unlocks::IsGunUnlocked(GunType type) const { return gunUnlocks.ContainsKey(type); }

void Unlocks::UnlockGun(GunType type, bool select) {
  // Owning the gun already is no obstacle: the selection below still runs.
  gunUnlocks.TryAdd(type, true);
  if (!select) return;
  if (SaveData* save = GameManager::saveData()) save->currentGun = static_cast<int>(type);
  Player* player = SceneRefs::player().get();
  GameResources* r = Resources();
  // The choice is already saved at this point, so it is kept even when there is no player in the
  // scene to switch.
  if (player && r) player->SwitchGun(r->GetGun(type));
}

// Pairs naming a gun the game has no template for (the built-in table names 6)
// never count, so no shop opens with nothing to buy.
bool Unlocks::HasLockedPricedGun() const {
  for (const auto& pair : GunPrices()) {
    // The type alone is enough here, whereas CanAffordLockedGun also needs the price and skips
    // shorter rows.
    if (pair.empty()) continue;
    GunType type = static_cast<GunType>(pair[0]);
    if (HasTemplate(type) && !IsGunUnlocked(type)) return true;
  }
  return false;
}

bool Unlocks::CanAffordLockedGun() const {
  SaveData* save = GameManager::saveData();
  // No save means 0 coins, so only a gun priced at 0 or less would count as affordable.
  int coins = save ? save->coins : 0;
  for (const auto& pair : GunPrices()) {
    if (pair.size() < 2) continue;
    GunType type = static_cast<GunType>(pair[0]);
    if (HasTemplate(type) && !IsGunUnlocked(type) && coins >= pair[1]) return true;
  }
  return false;
}

bool Unlocks::IsCharacterUnlocked(CharacterType type) const { return characterUnlocks.ContainsKey(type); }

// Only the save changes on selection; unlike UnlockGun, this does not touch the player in the
// scene.
void Unlocks::UnlockCharacter(CharacterType type, bool select) {
  characterUnlocks.TryAdd(type, true);
  if (select)
    if (SaveData* save = GameManager::saveData()) save->currentPlayer = static_cast<int>(type);
}

bool Unlocks::HasLockedCharacter() const {
  GameResources* r = Resources();
  int count = r ? static_cast<int>(r->Players.data.size()) : 0;
  // The position in the table is taken as the character type, so the table's order must match the
  // enum values.
  for (int i = 0; i < count; ++i)
    if (!IsCharacterUnlocked(static_cast<CharacterType>(i))) return true;
  return false;
}

bool Unlocks::IsElasticSkinUnlocked(ElasticSkinType type) const { return elasticLauncherSkins.ContainsKey(type); }

void Unlocks::UnlockElasticSkin(ElasticSkinType type, bool select) {
  elasticLauncherSkins.TryAdd(type, true);
  if (select)
    if (SaveData* save = GameManager::saveData()) save->currentElastic = static_cast<int>(type);
}

bool Unlocks::IsCraneSkinUnlocked(CraneSkinType type) const { return craneSkins.ContainsKey(type); }

void Unlocks::UnlockCraneSkin(CraneSkinType type, bool select) {
  craneSkins.TryAdd(type, true);
  if (select)
    if (SaveData* save = GameManager::saveData()) save->currentCrane = static_cast<int>(type);
}

bool Unlocks::IsSkinUnlocked(int index) const {
  return std::find(skinUnlocks.begin(), skinUnlocks.end(), index) != skinUnlocks.end();
}

void Unlocks::UnlockSkin(int index, bool select) {
  // An index past the last skin is dropped together with its selection.
  if (index >= BoxSkinCount()) return;
  if (!IsSkinUnlocked(index)) skinUnlocks.push_back(index);
  if (select) selected_skin = index;
}

void Unlocks::UnlockAllSkins() {
  for (int i = 0; i < BoxSkinCount(); ++i)
    if (!IsSkinUnlocked(i)) skinUnlocks.push_back(i);
}

bool Unlocks::HasSkinsToUnlock() const { return Check(Kelvora::remoteConfig().skin_unlock_order, skinUnlocks); }

bool Unlocks::Check(const std::string& list, const std::vector<int>& owned) const {
  if (list.find_first_not_of(" \t\r\n") == std::string::npos) return false;
  std::vector<int> order;
  // A list that does not parse offers nothing.
  if (!GameUtils::TryParseIntArray(list, ',', order)) return false;
  for (int index : order) {
    if (!ValidSkin(index)) continue;
    // With five box skins and the list "0,2,9", owning 0 gives true because of 2; owning 0 and 2
    // gives false, since 9 names no skin.
    if (std::find(owned.begin(), owned.end(), index) == owned.end()) return true;
  }
  return false;
}

// Goes once round the configured order, starting at the number of skins offered so far. With the
// order 3, 5, 7 and a count of 1 it tries 5, 7, then 3. The count moves on only when a skin is
// found, so each successful call shifts the next start; call it once per offer.
int Unlocks::GetNextSkinToUnlock() {
  std::vector<int> order;
  GameUtils::TryParseIntArray(Kelvora::remoteConfig().skin_unlock_order, ',', order);
  const int n = static_cast<int>(order.size());
  for (int i = 0; i < n; ++i) {
    int candidate = order[static_cast<size_t>(GameUtils::PositiveModulo(i + unlock_screen_shown, n))];
    if (!ValidSkin(candidate) || IsSkinUnlocked(candidate)) continue;
    unlock_screen_shown += 1;
    return candidate;
  }
  engine::Log::Error("No unlockable skins found");
  // Index 0 doubles as the answer for nothing found, so ask HasSkinsToUnlock first.
  return 0;
}

int Unlocks::GetSkinUnlockProgress() {
  // A negative value means progress has not started. The remote starting value is stored on the
  // first read, so later config changes do not alter a non-negative progress.
  if (skin_unlock_progress < 0) skin_unlock_progress = Kelvora::remoteConfig().skins_initial_value;
  return skin_unlock_progress;
}

int Unlocks::SelectedSkin() const { return ValidSkin(selected_skin) ? selected_skin : 0; }

}  // namespace game
