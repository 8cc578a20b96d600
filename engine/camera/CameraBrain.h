#pragma once
#include "engine/camera/CameraBlendDefinition.h"
#include "engine/camera/CameraState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class CameraRegistry;
class VirtualCamera;

// Drives the camera on its object from the virtual cameras: the live one (the
// highest priority; among equals, the one enabled last) is copied onto the
// camera each frame after LateUpdate, and a change of live camera blends
// position, rotation and lens over `defaultBlend`. With no virtual camera
// enabled the camera stays where it is.
class CameraBrain : public Behaviour {
 public:
  ~CameraBrain() override;

  CameraBlendDefinition defaultBlend;  // ease in-out over 0.5 s
  bool ignoreTimeScale = false;

  // A blend is running, or the priorities already name another live camera
  // (which the next update will blend to).
  bool IsBlending() const;
  VirtualCamera* ActiveVirtualCamera() const { return live_.get(); }
  // What the brain last gave the camera.
  const CameraState& CurrentState() const { return output_; }

  // One frame: update the virtual cameras, choose, blend, apply.
  void ManualUpdate(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateCameras(float deltaTime);
  void SwitchTo(VirtualCamera* next);
  void Apply();

  Ref<VirtualCamera> live_;
  bool blending_ = false;
  Ref<VirtualCamera> from_;   // the camera blended away from, while it lives
  CameraState fromState_;     // its last state, or the mid-blend pose a new blend started from
  float elapsed_ = 0;
  CameraState output_;
  bool hasOutput_ = false;
  CameraRegistry* registry_ = nullptr;
};

}  // namespace engine
