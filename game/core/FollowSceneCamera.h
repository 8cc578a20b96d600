#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace game {

// Marks a camera that would follow the scene view while building; its camera is
// found on first use and kept.
class FollowSceneCamera : public engine::Behaviour {
 public:
  bool followSceneCamera = false;  // set in the scene, not read

  engine::Camera* Camera();

 private:
  engine::Ref<engine::Camera> camera_;
};

}  // namespace game
