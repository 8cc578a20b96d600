#pragma once
#include "engine/core/Behaviour.h"
#include "engine/render/Camera.h"

namespace game {

// Asks its camera for the depth texture the scene's effects need.
class CameraDepthTextureMode : public engine::Behaviour {
 public:
  engine::DepthTextureMode depthTextureMode = engine::DepthTextureMode::None;

  void Awake() override { Apply(); }
  // Also after a change of the field at run time.
  void Apply() {
    if (auto* camera = GetComponent<engine::Camera>()) camera->depthTextureMode = depthTextureMode;
  }
};

}  // namespace game
