/*
 * Appends quads and triangles to a graphic's vertex and index lists. Each add first continues or
 * opens a segment, then pushes its indices and raises that segment's count, so segments stay
 * contiguous index runs.
 */
#include "engine/ui/UIGeometry.h"

namespace engine {

void UIGeometry::OpenSegment(const Texture2D* texture) {
  // Compares the last segment only: textures A, B, A give three segments, which keeps the drawing
  // order.
  if (segments.empty() || segments.back().texture != texture)
    segments.push_back({texture, static_cast<uint32_t>(indices.size()), 0});
}

void UIGeometry::AddQuad(const Texture2D* texture, const Vector2 pos[4], const Vector2 uv[4], uint32_t rgba,
                         uint32_t flags) {
  OpenSegment(texture);
  auto base = static_cast<uint32_t>(vertices.size());
  for (int i = 0; i < 4; ++i) vertices.push_back({pos[i], uv[i], rgba, flags});
  // Two triangles share the diagonal from corner 0 to corner 2; after four earlier vertices the
  // indices are 4, 5, 6, 6, 7, 4.
  for (uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) indices.push_back(base + i);
  segments.back().indexCount += 6;
}

void UIGeometry::AddQuad(const Texture2D* texture, const Rect& p, const Rect& t, uint32_t rgba, uint32_t flags) {
  const Vector2 pos[4] = {{p.xMin(), p.yMin()}, {p.xMin(), p.yMax()}, {p.xMax(), p.yMax()}, {p.xMax(), p.yMin()}};
  const Vector2 uv[4] = {{t.xMin(), t.yMin()}, {t.xMin(), t.yMax()}, {t.xMax(), t.yMax()}, {t.xMax(), t.yMin()}};
  AddQuad(texture, pos, uv, rgba, flags);
}

void UIGeometry::AddTriangle(const Texture2D* texture, const UIVertex& a, const UIVertex& b, const UIVertex& c) {
  OpenSegment(texture);
  auto base = static_cast<uint32_t>(vertices.size());
  vertices.push_back(a);
  vertices.push_back(b);
  vertices.push_back(c);
  for (uint32_t i = 0; i < 3; ++i) indices.push_back(base + i);
  segments.back().indexCount += 3;
}

}  // namespace engine
