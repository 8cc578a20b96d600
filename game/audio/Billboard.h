#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace game {

// Keeps its object turned toward the main camera (or away from it when flipped).
class Billboard : public engine::Behaviour {
 public:
  bool flipped = false;
  bool updateInFixedUpdate = false;
  engine::Ref<engine::Camera> targetCamera;
  engine::Vector3 upReference{0, 1, 0};

  void Start() override;
  void LateUpdate() override;
  void FixedUpdate() override;
  void SetReference(const engine::Vector3& up) { upReference = up; }

 private:
  void Face();
};

}  // namespace game
