#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Stencil.h"

namespace engine {

class Renderer;
class Texture2D;

struct Vertex2D {
  Vector2 position;  // pixels, bottom-left origin
  Vector2 uv;
  uint32_t rgba;  // PackRGBA (red in the lowest byte)
};

// A run of indices drawn with one texture and one clip/stencil state.
// Alpha8 textures read as white with the texel as alpha (glyph atlases).
// A command with `meshCount` draws no triangles of its own: it stands for the
// 3D renderers `meshes[firstMesh..]` that sit at this point of the UI and
// are drawn there, testing the stencil the commands before it left (see
// RenderService).
struct DrawCommand2D {
  const Texture2D* texture = nullptr;  // null: white
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  bool scissor = false;
  Rect scissorRect;  // pixels, bottom-left origin
  StencilMode stencilMode = StencilMode::None;
  int stencilRef = 0;
  CompareFunction stencilComp = CompareFunction::Equal;  // for StencilMode::Test
  // False: the stencil alone (hidden mask graphics, Pop).
  bool colorWrite = true;
  uint32_t firstMesh = 0;
  uint32_t meshCount = 0;
};

// Screen-space triangles the UI builds each frame and hands to the renderer
// with RenderService::SubmitOverlay.
class DrawList2D {
 public:
  std::vector<Vertex2D> vertices;
  std::vector<uint32_t> indices;
  std::vector<DrawCommand2D> commands;
  std::vector<Ref<Renderer>> meshes;  // see DrawCommand2D::meshCount
  void Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
    meshes.clear();
  }
};

}  // namespace engine
