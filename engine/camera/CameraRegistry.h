#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class CameraBrain;
class VirtualCamera;

// The enabled virtual cameras and brains of one engine.
class CameraRegistry {
 public:
  // Returns the camera's activation order (later enables get larger numbers).
  uint64_t Add(VirtualCamera* camera);
  void Remove(VirtualCamera* camera);
  void Add(CameraBrain* brain);
  void Remove(CameraBrain* brain);

  const std::vector<VirtualCamera*>& cameras() const { return cameras_; }
  // The live choice: highest priority, then the most recently enabled.
  VirtualCamera* Best() const;
  // Each brain after the behaviours' LateUpdate.
  void UpdateBrains(float deltaTime, float unscaledDeltaTime);

 private:
  std::vector<VirtualCamera*> cameras_;
  std::vector<CameraBrain*> brains_;
  uint64_t activations_ = 0;
};

}  // namespace engine
