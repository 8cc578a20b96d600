/*
 * Runs a spin from the multiplier event to the prize screen. StartSpin waits 0.3 s, then SpinReels
 * rolls the whole result before the reels move, so the animation only shows what is already
 * decided. Reel tweens count themselves into stoppedReels; Update polls that count and hands
 * rolledSlots to CalculateRewards, which queues one of the Give methods. Those fill the reward
 * panel, show it and record unlocks in the save, falling back to coins when an item prize has
 * nothing to give. Awake can queue a first prize that skips the spin.
 */
#include "game/ui/screens/SlotMachine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/physics/Collision.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/CameraController.h"
#include "game/core/GameEvents.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/LevelController.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/physics/BoxController.h"
#include "game/publishing/Kelvora.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/screens/UIGameplay.h"
#include "game/ui/screens/UISlotMachineReward.h"

namespace game {

using Slot = SlotMachineData::Slot;

void SlotMachine::Awake() {
  Panel();
  SaveData* save = GameManager::saveData();
  if (!save) return;
  // The flag is checked here but set only when the prize is handed out, so leaving before the
  // delay ends keeps the prize for next time.
  if (!save->didRewardBoxSkin && save->world == 3)
    Later(kFirstPrizeDelay, [](SlotMachine& m) { m.GiveFirstBoxSkin(); });
  if (!save->didRewardM4 && save->world == 4 && !UIGameplay::IsSlingshot())
    Later(kFirstPrizeDelay, [](SlotMachine& m) { m.GiveFirstGun(); });
}

void SlotMachine::OnEnable() { ListenWhileEnabled(GameEvents::lastMultiplierReached(), [this] { StartSpin(); }); }

// Real-time delayed calls bound to the machine, so they die with it.
void SlotMachine::Later(float seconds, void (*action)(SlotMachine&)) {
  // The action is a plain function pointer, so it can capture nothing and gets the machine as its
  // argument. The reference is tested again when the call fires.
  engine::Ref<SlotMachine> self = this;
  engine::tween::DelayedCall(seconds, [self, action] {
    if (self) action(*self.get());
  }, true).SetTarget(this);
}

UISlotMachineReward* SlotMachine::Panel() {
  // Looked up on demand and cached; the result is null without a UI controller, so callers test
  // it.
  if (!rewardPanel)
    if (UIController* ui = SceneRefs::uiController().get())
      rewardPanel = ui->GetPanel<UISlotMachineReward>(PanelType::SlotMachineUnlock);
  return rewardPanel.get();
}

void SlotMachine::Trigger(const char* name) {
  if (animator) animator->SetTrigger(name);
}

void SlotMachine::ShowPrize() {
  if (UIController* ui = SceneRefs::uiController().get()) ui->Show(PanelType::SlotMachineUnlock);
}

void SlotMachine::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject* other = collision.gameObject();
  if (!other || other->layer() != engine::Layers::NameToLayer("Box")) return;
  if (hitParticle) {
    // Without a contact point the particles still play, where they were last placed.
    if (collision.contactCount() > 0) hitParticle->transform()->SetPosition(collision.GetContact(0).point);
    hitParticle->Play();
  }
  Trigger("Hit");
}

void SlotMachine::StartSpin() {
  if (spinning) return;
  // Reset before spinning is set, so the stops of an earlier spin cannot end this one during the
  // delay before the reels move.
  stoppedReels = 0;
  spinning = true;
  SaveData* save = GameManager::saveData();
  Kelvora::SendEvent("event_x5_reached", save ? save->world : 0, 0, "X5 modifier reached");
  Trigger("Idle");
  Trigger("Activate");
  if (CameraController* cameras = CameraController::Instance()) cameras->SlotMachineMode(transform());
  Later(kSpinDelay, [](SlotMachine& m) { m.SpinReels(); });
}

void SlotMachine::SpinReels() {
  rolledSlots = RollSlots();
  for (size_t i = 0; i < slotTransforms.size(); ++i) {
    engine::Transform* reel = slotTransforms[i].get();
    const int r = engine::Random::Range(data.rotateTimesMin, data.rotateTimesMax);
    const float duration = engine::Random::Range(data.spinTimeMin, data.spinTimeMax);
    if (!reel) {
      ++stoppedReels;  // a missing reel counts as stopped, so the result still comes
      continue;
    }
    // The turn below is relative, so without this reset the reel would add it to where the last
    // spin ended and show the wrong slot.
    reel->SetLocalRotation(engine::IdentityQuaternion());
    // Whole turns plus the slot's own angle: an angle of 120 with r = 3 turns the reel by 1200
    // degrees and leaves it showing 120. FastBeyond360 keeps the extra turns from being dropped.
    const float turn = static_cast<float>(rolledSlots[i].angle + r * 360);
    engine::Ref<SlotMachine> self = this;
    engine::tween::LocalRotate(*reel, {turn, 0, 0}, duration, engine::tween::RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(engine::tween::Ease::InOutBack)
        .OnComplete([self] {
          if (self) ++self->stoppedReels;
        });
  }
}

bool SlotMachine::PrizePossible(SlotRewardType kind) {
  SaveData* save = GameManager::saveData();
  // Without a save no unlock can be recorded, so item prizes count as impossible.
  if (!save) return false;
  switch (kind) {
    case SlotRewardType::BoxSkin: return save->unlocks.HasSkinsToUnlock();
    case SlotRewardType::Gun: return save->unlocks.HasLockedPricedGun();
    case SlotRewardType::Character: return save->unlocks.HasLockedCharacter();
    default: return true;
  }
}

std::vector<Slot> SlotMachine::RollSlots() const {
  std::vector<Slot> rolled;
  rolled.reserve(slotTransforms.size());
  for (size_t i = 0; i < slotTransforms.size(); ++i) {
    const Slot* s = data.GetRandomSlot();
    rolled.push_back(s ? *s : Slot{});
  }
  if (rolled.empty()) return rolled;
  const SlotRewardType kind = rolled.front().reward;
  bool same = true;
  for (const Slot& s : rolled) same = same && s.reward == kind;
  const bool prize = kind == SlotRewardType::BoxSkin || kind == SlotRewardType::Gun || kind == SlotRewardType::Character;
  // Putting coins in the first slot turns gun, gun, gun into coins, gun, gun, which pays as two
  // kinds. It happens before the reels turn, so they show the line that is paid. If the table has
  // no coin slot the triple stays, and the Give methods still fall back to coins when nothing is
  // left.
  if (same && prize && (!PrizePossible(kind) || UIGameplay::IsSlingshot()))
    if (const Slot* coins = data.GetSlotFromType(SlotRewardType::Coins)) rolled.front() = *coins;
  return rolled;
}

void SlotMachine::CheckAllReelsStopped() {
  if (!spinning || stoppedReels < static_cast<int>(slotTransforms.size())) return;
  // Cleared before the payout, so the polling from Update rewards a spin only once.
  spinning = false;
  CalculateRewards(rolledSlots);
}

engine::OrderedMap<SlotRewardType, int> SlotMachine::GetSlotTypeOccurrences(const std::vector<Slot>& slots) {
  engine::OrderedMap<SlotRewardType, int> counts;
  // Relies on Character being the highest value of the enum; a kind added after it would not be
  // counted. Kinds that did not occur get no entry, so Count() is the number of different kinds.
  for (int k = 0; k <= static_cast<int>(SlotRewardType::Character); ++k) {
    const auto kind = static_cast<SlotRewardType>(k);
    int n = 0;
    for (const Slot& s : slots) n += s.reward == kind ? 1 : 0;
    if (n > 0) counts[kind] = n;
  }
  return counts;
}

int SlotMachine::CoinsFor(const std::vector<Slot>& slots) const {
  const auto counts = GetSlotTypeOccurrences(slots);
  // With three reels, coins, coins, coins is one kind and pays allCoins; gun, coins, gun is two
  // and pays anyTwoSame; three different kinds pay allDifferent.
  switch (counts.Count()) {
    case 1: return counts.begin()->first == SlotRewardType::Coins ? data.allCoins : 0;
    case 2: return data.anyTwoSame;
    case 3: return data.allDifferent;
    default: return 0;
  }
}

void SlotMachine::CalculateRewards(const std::vector<Slot>& slots) {
  const auto counts = GetSlotTypeOccurrences(slots);
  const bool item = counts.Count() == 1 && counts.begin()->first != SlotRewardType::Coins;
  if (!item) {
    const int coins = CoinsFor(slots);
    // Later takes no captures, so the amount needs its own delayed call with the same lifetime
    // guard.
    engine::Ref<SlotMachine> self = this;
    engine::tween::DelayedCall(kPrizeDelay, [self, coins] {
      if (self) self->GiveCoins(coins);
    }, true).SetTarget(this);
    return;
  }
  // The animation starts at once, while the prize screen follows after kPrizeDelay.
  Trigger("BigReward");
  switch (counts.begin()->first) {
    case SlotRewardType::BoxSkin: Later(kPrizeDelay, [](SlotMachine& m) { m.GiveBoxSkin(false); }); break;
    case SlotRewardType::Gun: Later(kPrizeDelay, [](SlotMachine& m) { m.GiveGun(false, nullptr); }); break;
    case SlotRewardType::Character: Later(kPrizeDelay, [](SlotMachine& m) { m.GiveCharacter(); }); break;
    default:
      // Only a table without prizes rolls an all-empty line: pay coins so the world still ends.
      Later(kPrizeDelay, [](SlotMachine& m) { m.GiveCoins(m.data.allCoins); });
      break;
  }
}

void SlotMachine::GiveCoins(int amount) {
  Trigger("SmallReward");
  if (UISlotMachineReward* panel = Panel()) panel->SetupCoins(amount);
  ShowPrize();
}

void SlotMachine::GiveCoinsInstead(bool forced) {
  GiveCoins(data.allCoins);
  UISlotMachineReward* panel = Panel();
  if (!panel || !forced) return;
  // Still a first prize: no spin to repeat, and its claim goes back to the throw.
  panel->forcedPrize = true;
  panel->HideSpinAgain();
}

void SlotMachine::GiveBoxSkin(bool forced) {
  int index = 0;
  data.GetRandomBoxSkin(index);
  // An index of 0 or below means no skin was found, so coins are paid and nothing is unlocked.
  if (index <= 0) {
    GiveCoinsInstead(forced);
    return;
  }
  if (UISlotMachineReward* panel = Panel()) panel->SetupBoxSkin(index, forced);
  ShowPrize();
  // The unlock is recorded before CreateBox, so the new box is built from the updated save.
  if (SaveData* save = GameManager::saveData()) save->unlocks.UnlockSkin(index, true);
  LevelController* level = SceneRefs::levelController().get();
  if (BoxController* launcher = level ? level->BoxController() : nullptr) launcher->CreateBox();
}

void SlotMachine::GiveGun(bool forced, const GunTemplate* gun) {
  // Covers both a normal spin, which passes null, and a first prize whose fixed gun was not found.
  if (!gun) gun = data.GetRandomGun();
  if (!gun) {
    GiveCoinsInstead(forced);
    return;
  }
  if (UISlotMachineReward* panel = Panel()) panel->SetupWeapon(*gun, forced);
  ShowPrize();
  if (SaveData* save = GameManager::saveData()) save->unlocks.UnlockGun(gun->data.gunType, true);
}

void SlotMachine::GiveCharacter() {
  const Character* c = data.GetRandomCharacter();
  if (!c) {
    // Characters are never a first prize, so the fallback is not a forced one.
    GiveCoinsInstead(false);
    return;
  }
  if (UISlotMachineReward* panel = Panel()) panel->SetupCharacter(*c);
  ShowPrize();
  if (SaveData* save = GameManager::saveData()) save->unlocks.UnlockCharacter(c->type, false);
}

void SlotMachine::GiveFirstBoxSkin() {
  if (UIController* ui = SceneRefs::uiController().get()) ui->ShowGameplay(false);
  GiveBoxSkin(true);
  // Set even when coins replaced the skin, so the first prize is not offered again.
  if (SaveData* save = GameManager::saveData()) save->didRewardBoxSkin = true;
}

void SlotMachine::GiveFirstGun() {
  if (UIController* ui = SceneRefs::uiController().get()) ui->ShowGameplay(false);
  GameResources* resources = SceneRefs::gameResources().get();
  GiveGun(true, resources ? resources->GetGun(GunType::M16A4) : nullptr);
  if (SaveData* save = GameManager::saveData()) save->didRewardM4 = true;
}

}  // namespace game
