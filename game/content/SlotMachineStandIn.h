#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace game {

// Until the slot machine is built: a box that stops on the last multiplier opens
// the prize screen, and closing it finishes the world, as claiming the prize does.
class SlotMachineStandIn : public engine::Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLastMultiplier();
  engine::Event<>::Handle handle_ = 0;
};

}  // namespace game
