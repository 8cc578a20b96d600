#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Prefab;
}

namespace game {

// A test-scene target: a cube of a random bright colour that bursts into
// particles of its colour when destroyed.
class SmallCube : public engine::Behaviour {
 public:
  const engine::Prefab* explosion = nullptr;  // a particle system template
  engine::Color color{1, 1, 1, 1};

  void Awake() override;
  // Bursts and removes the cube.
  void Destroy();
};

}  // namespace game
