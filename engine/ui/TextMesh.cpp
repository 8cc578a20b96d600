/*
 * Draws text as a mesh in the world, using the same TextLayout as canvas labels. Refresh compares
 * the fields with those of the last build and calls BuildMesh when they differ. BuildMesh lays the
 * text out around the origin, copies the quads into mesh_ with one submesh per texture, and ends
 * in UpdateMaterials, which lines up one material with each submesh. The order of pages_ ties the
 * two together.
 */
#include "engine/ui/TextMesh.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Color32.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderService.h"
#include "engine/ui/UIAtlas.h"

namespace engine {

void TextMesh::Awake() {
  mesh_ = std::make_shared<Mesh>();
  mesh_->name = "TextMesh";
  mesh_->MarkDynamic();
  renderer_ = GetComponent<MeshRenderer>();
  if (!renderer_) renderer_ = MeshRenderer::AddTo(*gameObject(), mesh_, nullptr);
  renderer_->castShadows = false;
  Refresh();
}

void TextMesh::LateUpdate() {
  // The mesh is only ever drawn.
  if (!RenderService::Drawing()) return;
  Refresh();
}

void TextMesh::Refresh() {
  const Inputs now{font, fontSize, characterSize, bold, richText, anchor, alignment, lineSpacing, color};
  if (hasBuilt_ && builtText_ == text && built_ == now) return;
  builtText_ = text;
  built_ = now;
  hasBuilt_ = true;
  BuildMesh();
}

void TextMesh::BuildMesh() {
  if (!mesh_) return;
  TextSettings s;
  s.font = font;
  s.fontSize = std::max(fontSize, 1.0f);
  s.bold = bold;
  s.richText = richText;
  s.lineSpacing = lineSpacing;
  s.horizontalOverflow = HorizontalWrapMode::Overflow;
  // Only the column of the alignment is used; the vertical position comes from the anchor through
  // the rectangle below.
  s.alignment = static_cast<TextAnchor>(static_cast<int>(alignment) % 3);
  s.pixelsPerUnit = std::max(rasterScale, 1e-3f);  // glyph texels per layout unit
  // Measure, then lay the block out so `anchor` falls on the origin.
  layout_.Build(text, s, Rect{0, 0, 0, 0});
  Vector2 block = layout_.size();
  int a = static_cast<int>(anchor);
  float fx = (a % 3) * 0.5f, fy = 1.0f - (a / 3) * 0.5f;
  // For a 100 by 40 block, a centre anchor gives a rectangle from (-50, -20) and an upper left one
  // from (0, -40), with its top at 0. The shaping of the first pass is reused, as only the
  // rectangle changed.
  layout_.Build(text, s, Rect{-block.x * fx, -block.y * fy, block.x, block.y});
  geometry_.Clear();
  layout_.AppendGeometry(geometry_);

  const float k = WorldScale();
  auto& v = mesh_->EditVertices();
  auto& uv = mesh_->EditUVs();
  auto& c = mesh_->EditColors();
  v.clear();
  uv.clear();
  c.clear();
  for (const UIVertex& gv : geometry_.vertices) {
    v.push_back({gv.position.x * k, gv.position.y * k, 0});
    uv.push_back(gv.uv);
    Color own = UnpackRGBA(gv.rgba);
    // Tagged text and icons keep their own colour and take only the alpha of `color`, so they fade
    // with the rest; other glyphs are multiplied by it.
    c.push_back((gv.flags & UIVertex::kOwnColor) ? own.WithAlpha(own.a * color.a) : own * color);
  }
  mesh_->EditNormals().assign(v.size(), Vector3(0, 0, -1));
  pages_.clear();
  for (auto& seg : geometry_.segments)
    if (std::find(pages_.begin(), pages_.end(), seg.texture) == pages_.end()) pages_.push_back(seg.texture);
  // At least one submesh remains when the text draws nothing, and its triangles are emptied below
  // so the old ones don't stay.
  mesh_->SetSubMeshCount(std::max<int>(1, static_cast<int>(pages_.size())));
  for (size_t p = 0; p < pages_.size(); ++p) {
    std::vector<uint32_t> tris;
    for (auto& seg : geometry_.segments)
      if (seg.texture == pages_[p])
        tris.insert(tris.end(), geometry_.indices.begin() + seg.firstIndex,
                    geometry_.indices.begin() + seg.firstIndex + seg.indexCount);
    mesh_->SetTriangles(tris, static_cast<int>(p));
  }
  if (pages_.empty()) mesh_->SetTriangles({}, 0);
  mesh_->MarkChanged();
  UIAtlas::Shared().ApplyChanges();
  UpdateMaterials();
}

void TextMesh::UpdateMaterials() {
  if (!renderer_) return;
  const auto& current = renderer_->sharedMaterials();
  std::vector<std::shared_ptr<Material>> mats;
  for (size_t p = 0; p < pages_.size(); ++p) {
    std::shared_ptr<Texture2D> page = UIAtlas::Shared().PageOwner(pages_[p]);
    // A material whose slot still shows the same page is kept, so an ordinary text change creates
    // no new ones.
    if (p < current.size() && current[p] && current[p]->mainTexture() == page) {
      mats.push_back(current[p]);
      continue;
    }
    auto m = Material::Create(ShaderKind::AlphaParticles);
    m->SetMainTexture(page);
    mats.push_back(m);
  }
  // With no pages the first material is kept or one is created, matching the single empty submesh.
  if (mats.empty()) mats.push_back(current.empty() ? Material::Create(ShaderKind::AlphaParticles) : current[0]);
  renderer_->SetSharedMaterials(std::move(mats));
}

}  // namespace engine
