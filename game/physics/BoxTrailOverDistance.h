#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// One piece of the box's trail, shown from a travelled distance on.
struct DelayedTrail {
  engine::Ref<engine::GameObject> gameObj;
  float distance = 0;
};

// The box's trail: pieces that appear the further the box has gone since it last
// touched the ground.
class BoxTrailOverDistance : public engine::Behaviour {
 public:
  std::vector<DelayedTrail> delayedArray;
  float distance = 0;
  bool forceAll = false;

  void OnEnable() override;
  void Update() override;
  void ForceAllTrails(bool value) { forceAll = value; }
  void SetDistance(float value) { distance = value; }

 private:
  bool sounding_ = false;
};

}  // namespace game
