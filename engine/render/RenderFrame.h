#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawQueue.h"

namespace engine {

class DrawList2D;
class Material;

// Consecutive draw items sharing mesh, shader, texture and stencil state:
// one instanced draw call.
struct DrawBatch {
  uint32_t firstItem = 0;
  uint32_t itemCount = 0;
};

// The lighting every lit shader of one camera reads (set once per shader).
struct FrameLighting {
  Vector3 lightDirection{0, -1, 0};  // the way the light travels
  Color lightColor = Color::White();
  Color ambientSky, ambientEquator, ambientGround;
  bool fog = false;
  Color fogColor;
  float fogStart = 0, fogEnd = 1;
  float time = 0;
};

// Everything a device needs to draw one camera.
struct CameraFrame {
  Matrix4x4 view{1.0f};
  Matrix4x4 projection{1.0f};
  Vector3 cameraPosition{0};
  Rect viewport;  // pixels
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color background;
  const Material* sky = nullptr;  // drawn first when clearing to the skybox
  FrameLighting lighting;
  const std::vector<DrawItem>* items = nullptr;  // sorted
  const std::vector<DrawBatch>* batches = nullptr;
  // Meshes a camera canvas draws between its own commands (see RenderService):
  // counted apart from the cameras.
  bool insideOverlay = false;
};

// What was drawn in a frame; the null device's record and the GL device's tally.
struct RenderStats {
  int frames = 0;
  int cameras = 0;
  int drawCalls = 0;  // batches of 3D items (+ the sky)
  int items = 0;      // 3D draw items (instances)
  int triangles = 0;
  int overlayLists = 0;
  int overlayCommands = 0;
  int overlayVertices = 0;
  int skyDraws = 0;
  int overlayMeshDraws = 0;  // 3D draws made inside canvases, each through one camera
};

// The same counts summed over a whole session: 64-bit, since a long session
// passes the int range in triangles within minutes.
struct RenderTotals {
  std::int64_t frames = 0;
  std::int64_t cameras = 0;
  std::int64_t drawCalls = 0;
  std::int64_t items = 0;
  std::int64_t triangles = 0;
  std::int64_t overlayLists = 0;
  std::int64_t overlayCommands = 0;
  std::int64_t overlayVertices = 0;
  std::int64_t skyDraws = 0;
  std::int64_t overlayMeshDraws = 0;
};

}  // namespace engine
