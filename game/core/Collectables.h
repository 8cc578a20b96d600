#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// A group of coin slots inside an obstacle chunk: its children are the slots.
// Each slot takes the level's next coin number, whether or not its coin comes
// back, so a slot keeps its number on every reload of the same world and a
// picked-up coin stays gone until the world is completed.
class Collectables : public engine::Behaviour {
 public:
  void Start() override { Spawn(); }
  void Spawn();
};

}  // namespace game
