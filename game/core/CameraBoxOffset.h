#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class CameraAimStage;
class Transform;
class VirtualCamera;
}  // namespace engine

namespace game {

// Raises the player camera's aim while the box hanging from the crane swings
// above the crane's anchor, and lowers it again after a pause once the box
// has dropped below it.
class CameraBoxOffset : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Transform> reference;
  engine::Vector3 defaultAimOffset{0};
  bool tracking = false;
  float holdTimer = 0;
  float lastDelta = 0;

  void Track(engine::Transform* target, engine::Transform* reference);
  void Stop();
  void Update() override;

  // The aim offset it moves (the player camera's aim stage); null when none.
  engine::CameraAimStage* aimStage() const;

 private:
  void RaiseAim(float dt);
  void LowerAim(float dt);
  void MoveAim(const engine::Vector3& goal, float fraction);

  engine::Ref<engine::VirtualCamera> aimCamera_;
};

}  // namespace game
