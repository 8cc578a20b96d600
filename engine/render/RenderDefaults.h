#pragma once
#include <memory>

namespace engine {

class Material;
class Mesh;
class Texture2D;

// Materials and textures the engine's renderers fall back on, made once per
// engine (a context extension) on first use.
class RenderDefaults {
 public:
  static RenderDefaults& Current();

  // A soft round dot: particles, blob shadows.
  const std::shared_ptr<Texture2D>& softDot();
  // Alpha-blended particles with the soft dot.
  const std::shared_ptr<Material>& particleMaterial();
  // Alpha-blended, unlit, untextured: lines, trails, sprites.
  const std::shared_ptr<Material>& spriteMaterial();
  // The dark disc under dynamic bodies.
  const std::shared_ptr<Material>& shadowMaterial();
  // A 1x1 quad facing -Z.
  const std::shared_ptr<Mesh>& quad();

 private:
  std::shared_ptr<Texture2D> softDot_;
  std::shared_ptr<Material> particle_, sprite_, shadow_;
  std::shared_ptr<Mesh> quad_;
};

}  // namespace engine
