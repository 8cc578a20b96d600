/*
 * Applies a texture offset to the renderer beside it: once in Awake when `animating` is off,
 * otherwise a little further on each Update.
 */
#include "game/audio/TextureOffset.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace game {
namespace {
int OffsetId() {
  static const int id = engine::Shader::PropertyToID("_Offset");
  return id;
}
}  // namespace

void TextureOffset::Awake() {
  renderer_ = GetComponent<engine::Renderer>();
  if (!animating && renderer_) renderer_->material()->SetMainTextureOffset(offset);
}

void TextureOffset::Update() {
  if (!animating || !renderer_) return;
  engine::Material* m = renderer_->material();
  const float step = speed * engine::Time::deltaTime();
  // The running total lives in the material's _Offset, not in this object; with the default values
  // one second adds 0.1 to y.
  engine::Vector4 v = m->GetVector(OffsetId()) + engine::Vector4(step * offset.x, step * offset.y, 0, 0);
  m->SetVector(OffsetId(), v);
  // Our shaders scroll through the main texture's offset.
  m->SetMainTextureOffset({v.x, v.y});
}

}  // namespace game
