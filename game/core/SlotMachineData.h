#pragma once
#include <vector>

#include "engine/core/JsonRecord.h"
#include "game/core/CharacterData.h"
#include "game/core/GunData.h"
#include "game/core/ItemTypes.h"

namespace game {

struct SkinInfo;

// The slot machine's reels, spin timing, coin prizes and prize odds.
struct SlotMachineData {
  struct Slot {
    int angle = 0;
    SlotRewardType reward = SlotRewardType::None;
    JSON_FIELDS(Slot, angle, reward)
  };

  std::vector<Slot> slots;
  float spinTimeMin = 1;
  float spinTimeMax = 3;
  int rotateTimesMin = 2;
  int rotateTimesMax = 3;
  int allDifferent = 30;
  int anyTwoSame = 50;
  int allCoins = 100;
  float boxRarePercentage = 0.25f;
  float boxEpicPercentage = 0.1f;
  float weaponRarePercentage = 0.25f;
  float weaponEpicPercentage = 0;
  float characterRarePercentage = 0.25f;
  float characterEpicPercentage = 0;

  const Slot* GetRandomSlot() const;
  const Slot* GetSlotFromType(SlotRewardType reward) const;
  const Slot* GetSlotFromAngle(int angle) const;
  float GetRandomSpinTime() const;
  const GunTemplate* GetRandomGun() const;
  const Character* GetRandomCharacter() const;
  // The prize skin and its index; index 0 means no skin is left (the coin prize).
  const SkinInfo* GetRandomBoxSkin(int& index) const;
  int AllCoins() const { return allCoins; }
  int AnyTwoSameCoins() const { return anyTwoSame; }
  int AllDifferentCoins() const { return allDifferent; }

  // Epic when r ≤ epic, else Rare when r ≤ rare, else Uncommon.
  static Rarity RollRarity(float r, float epic, float rare);

  JSON_FIELDS(SlotMachineData, slots, spinTimeMin, spinTimeMax, rotateTimesMin, rotateTimesMax, allDifferent,
              anyTwoSame, allCoins, boxRarePercentage, boxEpicPercentage, weaponRarePercentage, weaponEpicPercentage,
              characterRarePercentage, characterEpicPercentage)
};

}  // namespace game
