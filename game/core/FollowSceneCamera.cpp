/*
 * Repeats the component lookup on each call as long as the kept reference is empty.
 */
#include "game/core/FollowSceneCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace game {

engine::Camera* FollowSceneCamera::Camera() {
  if (!camera_) camera_ = GetComponent<engine::Camera>();
  return camera_.get();
}

}  // namespace game
