/*
 * Turns its object by the camera's position, in either the late or the fixed update. Start sets
 * the up reference, so SetReference has to be called after it to last.
 */
#include "game/audio/Billboard.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

void Billboard::Start() {
  targetCamera = engine::Camera::main();
  upReference = engine::vec3::up;
}

void Billboard::LateUpdate() {
  if (!updateInFixedUpdate) Face();
}

void Billboard::FixedUpdate() {
  if (updateInFixedUpdate) Face();
}

void Billboard::Face() {
  if (!targetCamera) return;
  const engine::Vector3 eye = targetCamera->transform()->position();
  if (flipped)
    transform()->SetRotation(engine::LookRotation(transform()->position() - eye, engine::vec3::up));
  else
    transform()->LookAt(eye, upReference);
}

}  // namespace game
