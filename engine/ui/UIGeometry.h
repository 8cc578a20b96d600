#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture2D;

// One vertex of a UI graphic in its rectangle's local space.
struct UIVertex {
  Vector2 position;
  Vector2 uv;
  uint32_t rgba;   // packed as render/Color32.h packs
  uint32_t flags;  // kOwnColor: keep this colour, take only the graphic's alpha
  static constexpr uint32_t kOwnColor = 1;
};

// The triangles of one graphic, cut into runs of one texture.
struct UIGeometry {
  struct Segment {
    const Texture2D* texture;
    uint32_t firstIndex;
    uint32_t indexCount;
  };
  std::vector<UIVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Segment> segments;
  // Snap each quad to whole pixels when drawn unrotated (glyphs stay sharp).
  bool pixelSnapQuads = false;

  void Clear() {
    vertices.clear();
    indices.clear();
    segments.clear();
    pixelSnapQuads = false;
  }
  // Appends a quad (corners bottom-left, top-left, top-right, bottom-right).
  void AddQuad(const Texture2D* texture, const Vector2 pos[4], const Vector2 uv[4], uint32_t rgba,
               uint32_t flags = 0);
  void AddQuad(const Texture2D* texture, const Rect& pos, const Rect& uv, uint32_t rgba, uint32_t flags = 0);
  // Appends a triangle; vertices are added as given.
  void AddTriangle(const Texture2D* texture, const UIVertex& a, const UIVertex& b, const UIVertex& c);

 private:
  void OpenSegment(const Texture2D* texture);
};

}  // namespace engine
