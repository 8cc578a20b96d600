#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "game/core/SlotMachineData.h"

namespace engine {
class Animator;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class UISlotMachineReward;
struct GunTemplate;

// The slot machine at the end of the finish row. The last multiplier spins its
// reels; two seconds after the last reel stops it grants coins, a box skin, a gun
// or a character on the prize screen. Entering worlds 3 and 4 it also hands out
// a fixed first prize once per save.
class SlotMachine : public engine::Behaviour {
 public:
  static constexpr float kFirstPrizeDelay = 0.7f;
  static constexpr float kSpinDelay = 0.3f;
  static constexpr float kPrizeDelay = 2.0f;

  SlotMachineData data;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ParticleSystem> hitParticle;
  std::vector<engine::Ref<engine::Transform>> slotTransforms;  // the reels

  bool spinning = false;
  int stoppedReels = 0;
  engine::Ref<UISlotMachineReward> rewardPanel;
  std::vector<SlotMachineData::Slot> rolledSlots;

  void Awake() override;
  void OnEnable() override;
  void Update() override { CheckAllReelsStopped(); }
  void OnCollisionEnter(const engine::Collision& collision) override;

  void StartSpin();
  void SpinReels();
  // One slot per reel; a triple of a prize that cannot be given is broken with a coin slot.
  std::vector<SlotMachineData::Slot> RollSlots() const;
  void CheckAllReelsStopped();
  static engine::OrderedMap<SlotRewardType, int> GetSlotTypeOccurrences(const std::vector<SlotMachineData::Slot>& slots);
  // The coins the combination pays (0 for a triple of an item prize).
  int CoinsFor(const std::vector<SlotMachineData::Slot>& slots) const;
  void CalculateRewards(const std::vector<SlotMachineData::Slot>& slots);

  void GiveCoins(int amount);
  void GiveBoxSkin(bool forced);
  void GiveGun(bool forced, const GunTemplate* gun);
  void GiveCharacter();
  void GiveFirstBoxSkin();
  void GiveFirstGun();
  // The prize that is left when an item prize has nothing to give. A forced first
  // prize keeps its Claim: back to the throw, never the finish of a world not thrown.
  void GiveCoinsInstead(bool forced);

 private:
  UISlotMachineReward* Panel();
  void Trigger(const char* name);
  void ShowPrize();
  static bool PrizePossible(SlotRewardType kind);
  void Later(float seconds, void (*action)(SlotMachine&));

};

}  // namespace game
