#pragma once
#include "engine/camera/CameraAimStage.h"
#include "engine/camera/CameraFollowStage.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/CameraState.h"
#include "engine/camera/LensSettings.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class CameraRegistry;
class Transform;

// A camera placement the brain can take over: it follows `Follow` at the follow
// stage's offset and aims at `LookAt` through the aim stage, with its own lens
// and noise. The enabled one with the highest priority is live; among equals,
// the one enabled last. Without a Follow target it stays where its transform is;
// without a LookAt target it keeps its transform's rotation. Everything here may
// change while it runs.
class VirtualCamera : public Behaviour {
 public:
  ~VirtualCamera() override;

  int priority = 10;
  Ref<Transform> Follow;
  Ref<Transform> LookAt;
  LensSettings lens;
  CameraFollowStage followStage;
  CameraAimStage aimStage;
  CameraNoise noise;

  // The state of the last update, noise included.
  const CameraState& state() const { return state_; }
  // Brings the state up to this frame (once per frame, however many brains ask).
  void UpdateState(float deltaTime);
  // The next update jumps to the targets instead of easing towards them.
  void SnapNextUpdate() { snap_ = true; }
  // Order of enabling, for breaking priority ties.
  uint64_t activationOrder() const { return activationOrder_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  CameraState state_;
  bool snap_ = true;
  int updatedFrame_ = -1;
  uint64_t activationOrder_ = 0;
  CameraRegistry* registry_ = nullptr;
};

}  // namespace engine
