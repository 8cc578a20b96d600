#include "engine/ui/UIBatcher.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Color32.h"
#include "engine/render/Material.h"
#include "engine/render/Stencil.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIGeometry.h"

namespace engine {
namespace {
uint32_t Tinted(uint32_t rgba, uint32_t flags, const Color& tint, float grey) {
  Color c = UnpackRGBA(rgba);
  if (flags & UIVertex::kOwnColor) {
    c.a *= tint.a;
  } else {
    c = c * tint;
  }
  if (grey > 0) {
    float l = c.r * 0.299f + c.g * 0.587f + c.b * 0.114f;
    c = Color(c.r + (l - c.r) * grey, c.g + (l - c.g) * grey, c.b + (l - c.b) * grey, c.a);
  }
  return PackRGBA(c);
}
}  // namespace

void UIBatcher::Build(Canvas& canvas, DrawList2D& out) {
  out.Clear();
  canvas_ = &canvas;
  out_ = &out;
  pixelsPerUnit_ = canvas.scaleFactor();
  CanvasWalker::Walk(canvas, *this);
}

DrawCommand2D& UIBatcher::Command(const Texture2D* texture, const CanvasWalker::State& s, StencilMode mode, int ref) {
  if (!out_->commands.empty()) {
    DrawCommand2D& last = out_->commands.back();
    bool sameClip = last.scissor == s.scissor && (!s.scissor || last.scissorRect == s.scissorRect);
    if (last.texture == texture && sameClip && last.stencilMode == mode && last.stencilRef == ref) return last;
  }
  DrawCommand2D c;
  c.texture = texture;
  c.firstIndex = static_cast<uint32_t>(out_->indices.size());
  c.scissor = s.scissor;
  c.scissorRect = s.scissorRect;
  c.stencilMode = mode;
  c.stencilRef = ref;
  out_->commands.push_back(c);
  return out_->commands.back();
}

void UIBatcher::OnGraphic(Graphic& g, const CanvasWalker::State& s) {
  bool masked = s.stencilDepth > 0;
  Append(g, s, masked ? StencilMode::TestEqual : StencilMode::None, s.stencilDepth);
}

void UIBatcher::OnMaskGraphic(Graphic& g, const CanvasWalker::State&, const CanvasWalker::State& inner) {
  Append(g, inner, StencilMode::Write, inner.stencilDepth);
}

void UIBatcher::Append(Graphic& g, const CanvasWalker::State& s, StencilMode mode, int stencilRef) {
  Color tint = g.color * g.transitionTint;
  tint.a *= s.alpha;
  if (tint.a <= 0 && mode != StencilMode::Write) return;
  if (s.scissor && (s.scissorRect.width <= 0 || s.scissorRect.height <= 0)) return;
  const UIGeometry& geo = g.GetGeometry(pixelsPerUnit_);
  if (geo.vertices.empty()) return;
  float grey = 0;
  if (g.material) {
    grey = g.material->HasProperty("_EffectAmount") ? g.material->GetFloat("_EffectAmount") : 0.0f;
    // "Show only outside masks" has no stencil mode here: drawn unmasked.
    if (ToCompareFunction(g.material->GetInt("_StencilComp")) == CompareFunction::NotEqual) mode = StencilMode::None;
  }
  const Matrix4x4 m = canvas_->worldToScreenMatrix() * g.transform()->localToWorldMatrix();
  const bool divide = canvas_->perspective();
  const bool snap = geo.pixelSnapQuads && !divide && std::fabs(m[0][1]) < 1e-6f && std::fabs(m[1][0]) < 1e-6f;
  const auto base = static_cast<uint32_t>(out_->vertices.size());
  for (const UIVertex& v : geo.vertices) {
    Vector4 p = m * Vector4(v.position, 0, 1);
    Vector2 screen = divide && std::fabs(p.w) > 1e-9f ? Vector2(p.x / p.w, p.y / p.w) : Vector2(p);
    out_->vertices.push_back({screen, v.uv, Tinted(v.rgba, v.flags, tint, grey)});
  }
  if (snap) {
    // Quads land on whole pixels, so glyph texels map one to one.
    for (size_t q = base; q + 3 < out_->vertices.size(); q += 4) {
      Vector2 p0 = out_->vertices[q].position;
      Vector2 d(std::round(p0.x) - p0.x, std::round(p0.y) - p0.y);
      for (size_t k = 0; k < 4; ++k) out_->vertices[q + k].position += d;
    }
  }
  for (const UIGeometry::Segment& seg : geo.segments) {
    DrawCommand2D& cmd = Command(seg.texture, s, mode, stencilRef);
    for (uint32_t i = 0; i < seg.indexCount; ++i) out_->indices.push_back(base + geo.indices[seg.firstIndex + i]);
    cmd.indexCount += seg.indexCount;
  }
}

}  // namespace engine
