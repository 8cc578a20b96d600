/*
 * Walks a canvas and turns its graphics into the vertices, indices and commands of one draw list.
 * Build stores the canvas, the list and the scale in members, then the walk calls back into this
 * class. The callbacks for graphics and masks choose a stencil state, Append projects the
 * geometry, and Command extends the last command or opens a new one. A command covers one
 * contiguous run of indices, so whoever calls Command must push its indices next and add them to
 * indexCount.
 */
#include "engine/ui/UIBatcher.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Color32.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Stencil.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIGeometry.h"

namespace engine {
namespace {
// Tints first, then blends towards the luminance by `grey`, leaving alpha alone. Pure red at grey
// 0.5 has luminance 0.299 and becomes about (0.65, 0.15, 0.15).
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
  meshesInMasks_ = canvas.eventCamera() != nullptr;
  openMasks_.clear();
  CanvasWalker::Walk(canvas, *this);
}

// The reference points into the command vector, so it holds only until another command is added.
DrawCommand2D& UIBatcher::Command(const Texture2D* texture, const CanvasWalker::State& s, const StencilState& st) {
  if (!out_->commands.empty()) {
    DrawCommand2D& last = out_->commands.back();
    const bool sameClip = last.scissor == s.scissor && (!s.scissor || last.scissorRect == s.scissorRect);
    const StencilState lastStencil{last.stencilMode, last.stencilComp, last.stencilRef, last.colorWrite};
    // Only the last command may be extended: joining an earlier one would change what is painted
    // on top. Mesh commands never take triangles.
    if (last.meshCount == 0 && last.texture == texture && sameClip && lastStencil == st) return last;
  }
  DrawCommand2D c;
  c.texture = texture;
  c.firstIndex = static_cast<uint32_t>(out_->indices.size());
  c.scissor = s.scissor;
  c.scissorRect = s.scissorRect;
  c.stencilMode = st.mode;
  c.stencilComp = st.comp;
  c.stencilRef = st.ref;
  c.colorWrite = st.colorWrite;
  out_->commands.push_back(c);
  return out_->commands.back();
}

void UIBatcher::OnGraphic(Graphic& g, const CanvasWalker::State& s) {
  StencilState st;
  // At depth 0 no mask encloses the graphic and the stencil stays unused.
  if (s.stencilDepth > 0) st = {StencilMode::Test, CompareFunction::Equal, s.stencilDepth, true};
  // A material's compare function replaces the masks' "equal" (6, NotEqual:
  // shown only outside the enclosing mask, a hole punched through an overlay);
  // inside masks the masks' depth stays the reference.
  if (g.material) {
    const CompareFunction comp = g.material->stencilComp();
    if (comp != CompareFunction::Always && comp != CompareFunction::Disabled)
      st = {StencilMode::Test, comp, s.stencilDepth > 0 ? s.stencilDepth : g.material->stencilRef(), true};
  }
  Append(g, s, st);
}

void UIBatcher::OnMaskGraphic(Graphic& g, const CanvasWalker::State& outer, const CanvasWalker::State&,
                              bool showGraphic) {
  const auto first = static_cast<uint32_t>(out_->indices.size());
  Append(g, outer, {StencilMode::Push, CompareFunction::Equal, outer.stencilDepth, showGraphic});
  // Recorded even when Append added nothing, so the stack stays paired with OnMaskEnd, which skips
  // an empty range.
  openMasks_.push_back({first, static_cast<uint32_t>(out_->indices.size())});
}

void UIBatcher::OnMaskEnd(Graphic&, const CanvasWalker::State& outer, const CanvasWalker::State& inner) {
  if (openMasks_.empty()) return;
  const auto [first, end] = openMasks_.back();
  openMasks_.pop_back();
  if (first == end) return;
  // The shape's triangles again, untextured: they cover at least every pixel
  // the shape raised, and only pixels at this mask's depth are lowered.
  DrawCommand2D& cmd = Command(nullptr, outer, {StencilMode::Pop, CompareFunction::Equal, inner.stencilDepth, false});
  // Reads by index because push_back may reallocate the vector being read. Only indices are
  // repeated; the shape's vertices are shared by both passes.
  for (uint32_t i = first; i < end; ++i) {
    const uint32_t index = out_->indices[i];
    out_->indices.push_back(index);
  }
  cmd.indexCount += end - first;
}

void UIBatcher::OnMaskedRenderer(Renderer& renderer, const CanvasWalker::State&) {
  const auto mesh = static_cast<uint32_t>(out_->meshes.size());
  out_->meshes.emplace_back(&renderer);
  if (!out_->commands.empty()) {
    DrawCommand2D& last = out_->commands.back();
    // Joins only an unbroken run: a command with firstMesh 2 and meshCount 3 takes mesh 5.
    // Triangles drawn in between have opened another command, which keeps the order.
    if (last.meshCount > 0 && last.firstMesh + last.meshCount == mesh) {
      last.meshCount += 1;
      return;
    }
  }
  DrawCommand2D c;
  c.firstIndex = static_cast<uint32_t>(out_->indices.size());
  c.firstMesh = mesh;
  c.meshCount = 1;
  out_->commands.push_back(c);
}

void UIBatcher::Append(Graphic& g, const CanvasWalker::State& s, const StencilState& stencil) {
  Color tint = g.color * g.transitionTint;
  tint.a *= s.alpha;
  // A mask that shows nothing marks nothing either (its shape is its alpha).
  if (tint.a <= 0) return;
  if (s.scissor && (s.scissorRect.width <= 0 || s.scissorRect.height <= 0)) return;
  const UIGeometry& geo = g.GetGeometry(pixelsPerUnit_);
  if (geo.vertices.empty()) return;
  float grey = 0;
  if (g.material) grey = g.material->HasProperty("_EffectAmount") ? g.material->GetFloat("_EffectAmount") : 0.0f;
  // Takes local positions through world space to screen pixels.
  const Matrix4x4 m = canvas_->worldToScreenMatrix() * g.transform()->localToWorldMatrix();
  const bool divide = canvas_->perspective();
  // Off-diagonal terms near zero mean the quad is neither rotated nor skewed; otherwise shifting
  // it to whole pixels would not align its edges.
  const bool snap = geo.pixelSnapQuads && !divide && std::fabs(m[0][1]) < 1e-6f && std::fabs(m[1][0]) < 1e-6f;
  const auto base = static_cast<uint32_t>(out_->vertices.size());
  for (const UIVertex& v : geo.vertices) {
    Vector4 p = m * Vector4(v.position, 0, 1);
    // A w near zero skips the division, which would give infinite or undefined positions.
    Vector2 screen = divide && std::fabs(p.w) > 1e-9f ? Vector2(p.x / p.w, p.y / p.w) : Vector2(p);
    out_->vertices.push_back({screen, v.uv, Tinted(v.rgba, v.flags, tint, grey)});
  }
  if (snap) {
    // Quads land on whole pixels, so glyph texels map one to one.
    for (size_t q = base; q + 3 < out_->vertices.size(); q += 4) {
      // The first corner sets the shift for all four, so the quad keeps its size: (10.3, 20.6)
      // moves the quad by (-0.3, 0.4). This relies on vertices coming in groups of four, so
      // geometry that sets pixelSnapQuads must hold only quads.
      Vector2 p0 = out_->vertices[q].position;
      Vector2 d(std::round(p0.x) - p0.x, std::round(p0.y) - p0.y);
      for (size_t k = 0; k < 4; ++k) out_->vertices[q + k].position += d;
    }
  }
  for (const UIGeometry::Segment& seg : geo.segments) {
    DrawCommand2D& cmd = Command(seg.texture, s, stencil);
    // A graphic's indices count from its own first vertex; with 40 vertices already in the list,
    // 0, 1, 2 become 40, 41, 42.
    for (uint32_t i = 0; i < seg.indexCount; ++i) out_->indices.push_back(base + geo.indices[seg.firstIndex + i]);
    cmd.indexCount += seg.indexCount;
  }
}

}  // namespace engine
