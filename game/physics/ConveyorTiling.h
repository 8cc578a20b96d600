#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace game {

// Keeps the belt's texture tiled to the belt's stretched length and scrolls it
// while the belt's material still uses the shader it started with.
class ConveyorTiling : public engine::Behaviour {
 public:
  engine::Ref<engine::SkinnedMeshRenderer> beltRenderer;
  engine::Vector2 yTilingMinMax{1, 5};
  float scrollSpeed = 1;
  float scrollOffset = 0;
  int shaderId = 0;

  void Awake() override;
  void Update() override;
  // The tiling follows blend shape 0 (0 to 100) from yTilingMinMax.x to .y.
  void UpdateTiling();
};

}  // namespace game
