#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

// A truck that drives up beside the player, opens its doors and offers the
// weapon shop; closing the shop ends the run with the finish celebration.
class ShopSequence : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> truck, leftDoor, rightDoor;

  void TruckArrive(float x);

 private:
  void OpenShop();
};

}  // namespace game
