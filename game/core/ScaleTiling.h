#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {
class Renderer;
}

namespace game {

// Keeps a stretched piece's texture at a constant size: its tiling follows the
// node's scale, and pieces such as the road take the world's texture offset.
class ScaleTiling : public engine::Behaviour {
 public:
  bool alwaysUpdate = false;
  bool useLocalScale = true;
  bool scaleY = false;
  bool useGlobalTexOffset = false;

  void Start() override;
  void Update() override;
  void Apply();

  static void SetGlobalTexOffset(const engine::Vector2& offset);
  static engine::Vector2 GlobalTexOffset();

 private:
  engine::Ref<engine::Renderer> renderer_;
  engine::MaterialPropertyBlock block_;
};

}  // namespace game
