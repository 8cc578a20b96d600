#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Stencil.h"

namespace engine {

class Texture2D;

struct Vertex2D {
  Vector2 position;  // pixels, bottom-left origin
  Vector2 uv;
  uint32_t rgba;  // PackRGBA (red in the lowest byte)
};

// A run of indices drawn with one texture and one clip/stencil state.
// Alpha8 textures read as white with the texel as alpha (glyph atlases).
struct DrawCommand2D {
  const Texture2D* texture = nullptr;  // null: white
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  bool scissor = false;
  Rect scissorRect;  // pixels, bottom-left origin
  int stencilRef = 0;
  // Write: the shape's opaque pixels set the stencil to stencilRef (and draw);
  // TestEqual: drawn only where the stencil equals stencilRef.
  StencilMode stencilMode = StencilMode::None;
};

// Screen-space triangles the UI builds each frame and hands to the renderer
// with RenderService::SubmitOverlay.
class DrawList2D {
 public:
  std::vector<Vertex2D> vertices;
  std::vector<uint32_t> indices;
  std::vector<DrawCommand2D> commands;
  void Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
  }
};

}  // namespace engine
