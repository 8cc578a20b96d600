#pragma once
#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

class Texture2D;

// A flat quad in the XY plane of its transform (facing -Z), `size` world
// units across, tinted by `color`, showing `uvRect` of `texture`.
class SpriteRenderer : public Renderer {
 public:
  Vector2 size{1, 1};
  Color color = Color::White();
  std::shared_ptr<Texture2D> texture;  // null: white
  Rect uvRect{0, 0, 1, 1};
  bool flipX = false;
  bool flipY = false;

  Bounds bounds() const override;
  void Submit(DrawQueue& queue, const Camera& camera) override;
  void OnEnable() override;
};

}  // namespace engine
