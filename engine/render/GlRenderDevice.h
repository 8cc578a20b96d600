#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/render/GlProgram.h"
#include "engine/render/GlResources.h"
#include "engine/render/InstanceData.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Shader.h"

namespace engine {

struct DrawCommand2D;
class GlWindow;
class Mesh;

// Draws frames with OpenGL 3.3: instanced batches, the sky, UI overlays.
// Renders into the window, or into an offscreen framebuffer (screenshots,
// tests) that ReadPixels reads back.
class GlRenderDevice final : public RenderDevice {
 public:
  // `window` may be null when a context is already current (it is then not swapped).
  GlRenderDevice(GlWindow* window, bool offscreen);
  ~GlRenderDevice() override;

  bool isNull() const override { return false; }
  void BeginFrame(int width, int height) override;
  void DrawCamera(const CameraFrame& frame) override;
  using RenderDevice::DrawOverlay;
  void DrawOverlay(const DrawList2D& list, const Rect& viewport, size_t first, size_t end) override;
  void EndFrame() override;
  bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) override;

 private:
  void EnsureFramebuffer(int width, int height);
  void Clear(const CameraFrame& frame);
  void DrawSky(const CameraFrame& frame);
  void DrawBatch(const CameraFrame& frame, const DrawBatch& batch);
  GlProgram& MeshProgram(ShaderKind kind, bool textured);
  GlProgram& SkyProgram(bool textured);
  GlProgram& UiProgram(bool mask, bool textured);
  const GlProgram& UseMeshProgram(const Shader& shader, bool textured, const CameraFrame& frame);
  void ApplyRenderState(const Shader& shader);
  void ApplyStencil(const DrawItem& item);
  void ApplyOverlayCommand(const DrawCommand2D& command);
  void ApplyOverlayStencil(const DrawCommand2D& command);
  // A software rasteriser (llvmpipe) bins the whole submission on this thread
  // and only rasterises, on its worker threads, what has been flushed. Flushing
  // every few thousand triangles overlaps the two; a GPU driver just submits.
  void Pipeline(int triangles);
  void FlushPending();
  static constexpr int kPipelineTriangles = 6000;

  GlWindow* window_;
  bool offscreen_;
  int width_ = 0, height_ = 0;
  uint32_t fbo_ = 0, colorBuffer_ = 0, depthBuffer_ = 0;
  GlResources resources_;
  // Each program in two variants, [0] untextured and [1] textured; null until first drawn with.
  std::vector<std::unique_ptr<GlProgram>> meshPrograms_;  // by ShaderKind * 2 + textured
  std::unique_ptr<GlProgram> sky_[2], ui_[2], uiMask_[2];
  std::shared_ptr<Mesh> skyDome_;
  uint32_t instanceBuffer_ = 0;
  size_t instanceCapacity_ = 0;
  std::vector<InstanceData> instances_;
  uint32_t uiVao_ = 0, uiVbo_ = 0, uiIbo_ = 0;
  const DrawList2D* uploadedList_ = nullptr;  // the list in uiVbo_/uiIbo_ this frame
  Vector4 uiViewport_{-1};                    // the viewport of the overlay being drawn
  uint64_t cameraSerial_ = 0;
  int pendingTriangles_ = 0;
};

}  // namespace engine
