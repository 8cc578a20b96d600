#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class Camera;
class DrawList2D;
struct DrawCommand2D;

// The renderer: once per frame (Render phase) it lets renderers prepare,
// draws every enabled camera in depth order (culling by layer and frustum,
// sorting, batching equal draws into instanced calls), then the submitted
// overlays by sort order, through its device (GL or null).
//
// 3D inside the UI: a mesh under a stencil Mask of a camera canvas must test
// the stencil of that mask, which holds only between the mask's shape and its
// restore inside the canvas's draw. The UI lists such meshes in mesh commands
// of the canvas's draw list, at their place in the hierarchy. Those meshes
// leave the cameras' own passes: where the command stands, every camera from
// the canvas's camera on (in depth order) whose culling mask holds the mesh's
// layer draws it through its own view, so UI drawn later covers it and masks
// clip it. A camera that clears depth clears it before its first such draw in
// a canvas, as its own pass would. No camera clears the stencil (only the
// frame's start does) and every mask restores what it raised, so the stencil
// is back to zero after each canvas and later cameras and canvases find it so.
class RenderService {
 public:
  explicit RenderService(std::unique_ptr<RenderDevice> device);
  ~RenderService();

  // The renderer of the current engine; null when none is installed.
  static RenderService* Current();

  // Hands a UI draw list to this frame (call in LateUpdate; the list must stay
  // alive until the frame has rendered). With a camera the list is drawn right
  // after that camera, inside its viewport (a canvas of that camera); without
  // one it is drawn over everything, after all cameras.
  void SubmitOverlay(const DrawList2D& list, int sortOrder, Camera* camera = nullptr);
  int pendingOverlays() const { return static_cast<int>(overlays_.size()); }

  void RenderFrame();

  // Off, a frame only lets renderers prepare (trails and particles still age)
  // and builds no draws: a headless run that nothing inspects has no use for
  // them. The UI builds no draw lists either. On by default.
  void SetCollecting(bool collecting) { collecting_ = collecting; }
  bool collecting() const { return collecting_; }
  // Whether this frame's draws are wanted: false only while the current
  // context's renderer collects nothing. What exists only to be drawn skips
  // its work then (the next frame that draws rebuilds what changed meanwhile).
  static bool Drawing();

  RenderDevice& device() { return *device_; }
  const RenderStats& lastFrameStats() const { return device_->lastFrame(); }

  // The sorted draws of the last camera rendered (for tests and tools).
  const std::vector<DrawItem>& lastCameraItems() const { return sorted_; }
  const std::vector<DrawBatch>& lastCameraBatches() const { return batches_; }

 private:
  struct Overlay {
    const DrawList2D* list;
    int sortOrder;
    Ref<Camera> camera;
    bool hasCamera;
    int sequence;
  };
  CameraFrame MakeFrame(Camera& camera) const;
  void DrawCamera(Camera& camera, size_t cameraIndex);
  void BeginCollect(Camera& camera);
  void EndCollect(Camera& camera);
  void SortAndBatch();
  void OrderOpaqueBatchesNearFirst();
  void DrawOverlays(Camera* camera, size_t cameraIndex);
  void DrawCanvasWithMeshes(const DrawList2D& list, const Rect& viewport, size_t cameraIndex);
  void DrawCanvasMeshes(Camera& camera, const DrawList2D& list, const DrawCommand2D& command, Camera*& depthOwner);
  void ClaimCanvasMeshes();
  bool ClaimedBefore(const Renderer* renderer, size_t cameraIndex) const;
  FrameLighting Lighting() const;

  std::unique_ptr<RenderDevice> device_;
  bool collecting_ = true;
  std::vector<Overlay> overlays_;
  std::vector<Camera*> cameras_;
  std::vector<Renderer*> renderers_;
  DrawQueue queue_;
  std::vector<DrawItem> sorted_;
  std::vector<std::pair<uint64_t, uint32_t>> keys_;
  std::vector<DrawBatch> batches_;
  // Meshes drawn inside camera canvases this frame, by pointer, with the index
  // (in cameras_) of the canvas's camera: from that camera on, passes skip them.
  std::vector<std::pair<const Renderer*, size_t>> claimed_;
};

}  // namespace engine
