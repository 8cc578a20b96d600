#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
}

namespace game {

// Scrolls its renderer's texture: conveyor belts, flowing water, moving stripes.
class TextureOffset : public engine::Behaviour {
 public:
  engine::Vector2 offset{0, 1};
  bool animating = true;
  float speed = 0.1f;

  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::Renderer> renderer_;
};

}  // namespace game
