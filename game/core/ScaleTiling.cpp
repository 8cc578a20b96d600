/*
 * Writes a tiling and offset, worked out from the node's scale, into a property block on a
 * renderer found at or below the node. Start applies it once and Update repeats it only when
 * asked; the shared offset lives in the engine context, so a change shows at a piece's next Apply.
 */
#include "game/core/ScaleTiling.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace game {
namespace {
struct TilingState {
  engine::Vector2 globalTexOffset{0, 0};
};
TilingState& state() { return engine::Context::Current().Require<TilingState>(); }
}  // namespace

void ScaleTiling::SetGlobalTexOffset(const engine::Vector2& offset) { state().globalTexOffset = offset; }
engine::Vector2 ScaleTiling::GlobalTexOffset() { return state().globalTexOffset; }

void ScaleTiling::Start() { Apply(); }

void ScaleTiling::Update() {
  if (alwaysUpdate) Apply();
}

void ScaleTiling::Apply() {
  if (!renderer_) renderer_ = GetComponentInChildren<engine::Renderer>(true);
  engine::Renderer* r = renderer_.get();
  if (!r) return;
  engine::Transform* t = transform();
  engine::Vector3 s = useLocalScale ? t->localScale() : t->lossyScale();
  // A scale of (2, 1, 6) tiles (2, 6), or (1, 2) with scaleY.
  engine::Vector2 tiling = scaleY ? engine::Vector2(1, s.x) : engine::Vector2(s.x, s.z);
  engine::Vector2 offset = useGlobalTexOffset ? state().globalTexOffset : engine::Vector2(0, 0);
  block_.SetVector(engine::ShaderProperty::MainTex_ST, {tiling.x, tiling.y, offset.x, offset.y});
  r->SetPropertyBlock(block_);
}

}  // namespace game
