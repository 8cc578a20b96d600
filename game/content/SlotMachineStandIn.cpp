/*
 * Listens for the last-multiplier event while enabled and responds by starting the launcher's
 * Finish sequence, at once or as the prize panel's callback. The stored handle ties each
 * subscription to its removal.
 */
#include "game/content/SlotMachineStandIn.h"

#include "engine/sequence/Sequences.h"
#include "game/core/GameEvents.h"
#include "game/core/LevelController.h"
#include "game/core/SceneRefs.h"
#include "game/physics/BoxController.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/screens/UISlotMachineReward.h"

namespace game {

void SlotMachineStandIn::OnEnable() { handle_ = GameEvents::lastMultiplierReached() += [this] { OnLastMultiplier(); }; }

void SlotMachineStandIn::OnDisable() { GameEvents::lastMultiplierReached() -= handle_; }

void SlotMachineStandIn::OnLastMultiplier() {
  UIController* ui = SceneRefs::uiController().get();
  LevelController* level = SceneRefs::levelController().get();
  // Kept as a Ref because the callback may run after this method has returned; finish resolves it
  // then, and does nothing if it is null.
  engine::Ref<BoxController> launcher = level ? level->BoxController() : nullptr;
  auto finish = [launcher] {
    if (BoxController* l = launcher.get()) engine::StartSequence(l, l->Finish());
  };
  if (ui && ui->GetPanel<UISlotMachineReward>(PanelType::SlotMachineUnlock))
    ui->ShowAndCallback<UISlotMachineReward>(PanelType::SlotMachineUnlock, finish);
  else
    finish();  // no prize screen: the world still ends
}

}  // namespace game
