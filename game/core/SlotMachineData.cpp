/*
 * Picks slots, spin times and prizes for the slot machine. A prize draw rolls a rarity, settles on
 * a fallback that is still locked, then prefers a locked item of the rolled rarity. The draws only
 * choose: they unlock nothing, and the pointers they return refer to entries held by the data or
 * the game resources.
 */
#include "game/core/SlotMachineData.h"

#include "engine/core/Random.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/SceneRefs.h"

namespace game {
namespace {
Unlocks* SavedUnlocks() {
  SaveData* s = GameManager::saveData();
  return s ? &s->unlocks : nullptr;
}
}  // namespace

// The thresholds are cumulative, so rare must include the epic share. With epic 0.1 and rare 0.4,
// a roll of 0.05 is Epic, 0.3 is Rare and 0.7 is Uncommon.
Rarity SlotMachineData::RollRarity(float r, float epic, float rare) {
  if (r <= epic) return Rarity::Epic;
  if (r <= rare) return Rarity::Rare;
  return Rarity::Uncommon;
}

const SlotMachineData::Slot* SlotMachineData::GetRandomSlot() const {
  if (slots.empty()) return nullptr;
  return &slots[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(slots.size())))];
}

const SlotMachineData::Slot* SlotMachineData::GetSlotFromType(SlotRewardType reward) const {
  for (const Slot& s : slots)
    if (s.reward == reward) return &s;
  return nullptr;
}

const SlotMachineData::Slot* SlotMachineData::GetSlotFromAngle(int angle) const {
  for (const Slot& s : slots)
    if (s.angle == angle) return &s;
  return nullptr;
}

float SlotMachineData::GetRandomSpinTime() const { return engine::Random::Range(spinTimeMin, spinTimeMax); }

const GunTemplate* SlotMachineData::GetRandomGun() const {
  Unlocks* u = SavedUnlocks();
  GameResources* r = SceneRefs::gameResources().get();
  if (!u || !r || !u->HasLockedPricedGun()) return nullptr;
  Rarity rolled = RollRarity(engine::Random::value(), weaponEpicPercentage, weaponRarePercentage);
  const GunTemplate* prize = nullptr;
  for (const GunTemplate& g : r->Guns) {
    // Epic guns are barred from the fallback, so the result is null when only Epic guns are locked
    // and the roll is not Epic.
    if (!u->IsGunUnlocked(g.data.gunType) && g.data.rarity != Rarity::Epic) {
      prize = &g;
      break;
    }
  }
  // There is no break, so the last locked gun of the rolled rarity wins.
  for (const GunTemplate& g : r->Guns)
    if (g.data.rarity == rolled && !u->IsGunUnlocked(g.data.gunType)) prize = &g;
  return prize;
}

const Character* SlotMachineData::GetRandomCharacter() const {
  Unlocks* u = SavedUnlocks();
  GameResources* r = SceneRefs::gameResources().get();
  if (!u || !r || !u->HasLockedCharacter()) return nullptr;
  Rarity rolled = RollRarity(engine::Random::value(), characterEpicPercentage, characterRarePercentage);
  const Character* prize = nullptr;
  for (const Character& c : r->Players.data) {
    // Unlike the guns, a character of any rarity can be the fallback.
    if (!u->IsCharacterUnlocked(c.type)) {
      prize = &c;
      break;
    }
  }
  for (const Character& c : r->Players.data)
    if (c.rarity == rolled && !u->IsCharacterUnlocked(c.type)) prize = &c;
  return prize;
}

const SkinInfo* SlotMachineData::GetRandomBoxSkin(int& index) const {
  index = 0;
  Unlocks* u = SavedUnlocks();
  GameResources* r = SceneRefs::gameResources().get();
  if (!r || r->boxSkins.empty()) return nullptr;
  // With nothing left to unlock, or no save, the first skin is returned with index 0.
  if (!u || !u->HasSkinsToUnlock()) return &r->boxSkins[0];
  Rarity rolled = RollRarity(engine::Random::value(), boxEpicPercentage, boxRarePercentage);
  int k = u->GetNextSkinToUnlock();
  // The index is used unchecked, so it must lie within boxSkins.
  const SkinInfo* prize = &r->boxSkins[static_cast<size_t>(k)];
  index = k;
  for (size_t i = 0; i < r->boxSkins.size(); ++i) {
    if (r->boxSkins[i].rarity == rolled && !u->IsSkinUnlocked(static_cast<int>(i))) {
      prize = &r->boxSkins[i];
      index = static_cast<int>(i);
      // The first match wins here, and index moves together with prize.
      break;
    }
  }
  return prize;
}

}  // namespace game
