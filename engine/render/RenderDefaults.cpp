/*
 * Builds the fallback texture, materials and quad the first time each is asked for, and hands out
 * the same shared object afterwards. The particle and shadow materials use one dot texture, so
 * asking for either also builds the dot. Callers share these objects, so a change made through one
 * is seen by all who use it.
 */
#include "engine/render/RenderDefaults.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Context.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace engine {

RenderDefaults& RenderDefaults::Current() { return Context::Current().Require<RenderDefaults>(); }

const std::shared_ptr<Texture2D>& RenderDefaults::softDot() {
  if (softDot_) return softDot_;
  constexpr int kSize = 64;
  softDot_ = std::make_shared<Texture2D>(kSize, kSize, TextureFormat::RGBA32);
  softDot_->wrapMode = TextureWrapMode::Clamp;
  softDot_->name = "SoftDot";
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
      // Distance from the centre in half-widths, above 1 in the corners, where the clamp gives
      // alpha 0. Alpha is full up to d = 0.55.
      const float d = std::sqrt(dx * dx + dy * dy);
      // A crisp core that falls off smoothly to the rim.
      const float a = std::clamp((1.0f - d) / 0.45f, 0.0f, 1.0f);
      // Smoothstep flattens both ends of the ramp: at d = 0.775, a is 0.5 and stays 0.5.
      softDot_->SetPixel(x, y, {1, 1, 1, a * a * (3 - 2 * a)});
    }
  }
  softDot_->Apply();
  return softDot_;
}

const std::shared_ptr<Material>& RenderDefaults::particleMaterial() {
  if (!particle_) {
    particle_ = Material::Create(ShaderKind::AlphaParticles);
    particle_->name = "Default-Particle";
    particle_->SetMainTexture(softDot());
  }
  return particle_;
}

const std::shared_ptr<Material>& RenderDefaults::spriteMaterial() {
  if (!sprite_) {
    sprite_ = Material::Create(ShaderKind::AlphaParticles);
    sprite_->name = "Default-Sprite";
  }
  return sprite_;
}

const std::shared_ptr<Material>& RenderDefaults::shadowMaterial() {
  if (!shadow_) {
    shadow_ = Material::Create(ShaderKind::AlphaParticles, Color(0.05f, 0.08f, 0.15f, 1));
    shadow_->name = "BlobShadow";
    shadow_->SetMainTexture(softDot());
    // Under every other transparent draw, over the opaque ground.
    shadow_->SetRenderQueue(2900);
  }
  return shadow_;
}

const std::shared_ptr<Mesh>& RenderDefaults::quad() {
  if (!quad_) quad_ = Primitives::Quad(1, 1);
  return quad_;
}

}  // namespace engine
