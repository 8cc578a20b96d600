#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/physics/Box.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

// A box whose doors fall open once launched and spill what it carries.
class BoxWithDoors : public Box {
 public:
  std::vector<engine::Ref<engine::ParticleSystem>> upperContents;
  std::vector<engine::Ref<engine::ParticleSystem>> lowerContents;
  engine::Ref<engine::Transform> upperDoor;
  engine::Ref<engine::Transform> bottomDoor;
  float angleThreshold = 50;  // degrees

 protected:
  void OnLaunched() override;
  void PhysicsStep() override;

 private:
  static void Release(engine::Transform* door);
  static engine::Transform* MovingPart(engine::Transform* door);
  void Spill(engine::Transform* door, std::vector<engine::Ref<engine::ParticleSystem>>& contents) const;
};

}  // namespace game
