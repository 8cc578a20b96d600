/*
 * Keeps non-owning lists of virtual cameras and brains, picks the live camera and drives the
 * brains each frame. A list holds a pointer once, and a listed object has to be removed before it
 * is freed.
 */
#include "engine/camera/CameraRegistry.h"

#include <algorithm>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"

namespace engine {

uint64_t CameraRegistry::Add(VirtualCamera* camera) {
  if (std::find(cameras_.begin(), cameras_.end(), camera) == cameras_.end()) cameras_.push_back(camera);
  // Counts up even for a camera already listed, so adding it again makes it the newest.
  return ++activations_;
}

void CameraRegistry::Remove(VirtualCamera* camera) { std::erase(cameras_, camera); }

void CameraRegistry::Add(CameraBrain* brain) {
  if (std::find(brains_.begin(), brains_.end(), brain) == brains_.end()) brains_.push_back(brain);
}

void CameraRegistry::Remove(CameraBrain* brain) { std::erase(brains_, brain); }

// Null when no listed camera is active. With priorities 10, 10 and 5 and orders 3, 7 and 9, the
// camera with order 7 wins.
VirtualCamera* CameraRegistry::Best() const {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* c : cameras_) {
    if (!c->isActiveAndEnabled()) continue;
    if (!best || c->priority > best->priority ||
        (c->priority == best->priority && c->activationOrder() > best->activationOrder()))
      best = c;
  }
  return best;
}

void CameraRegistry::UpdateBrains(float deltaTime, float unscaledDeltaTime) {
  // By index: a brain's update may not enable or disable brains, but stay safe if it does.
  for (size_t i = 0; i < brains_.size(); ++i) {
    CameraBrain* b = brains_[i];
    if (b->isActiveAndEnabled()) b->ManualUpdate(b->ignoreTimeScale ? unscaledDeltaTime : deltaTime);
  }
}

}  // namespace engine
