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

// The renderer: once per frame (Render phase) it lets renderers prepare,
// draws every enabled camera in depth order (culling by layer and frustum,
// sorting, batching equal draws into instanced calls), then the submitted
// overlays by sort order, through its device (GL or null).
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
  void DrawCamera(Camera& camera);
  void CollectDraws(Camera& camera, const Matrix4x4& viewProjection);
  void SortAndBatch();
  void OrderOpaqueBatchesNearFirst();
  void DrawOverlays(Camera* camera);
  FrameLighting Lighting() const;

  std::unique_ptr<RenderDevice> device_;
  std::vector<Overlay> overlays_;
  std::vector<Camera*> cameras_;
  std::vector<Renderer*> renderers_;
  DrawQueue queue_;
  std::vector<DrawItem> sorted_;
  std::vector<std::pair<uint64_t, uint32_t>> keys_;
  std::vector<DrawBatch> batches_;
};

}  // namespace engine
