#pragma once
#include "engine/render/RenderDevice.h"

namespace engine {

// Headless runs: nothing is drawn, everything is counted (see RenderDevice::lastFrame).
class NullRenderDevice final : public RenderDevice {
 public:
  bool isNull() const override { return true; }
  void BeginFrame(int, int) override {}
  void DrawCamera(const CameraFrame& frame) override { Count(frame); }
  using RenderDevice::DrawOverlay;
  void DrawOverlay(const DrawList2D& list, const Rect&, size_t first, size_t) override { Count(list, first); }
  void EndFrame() override { Finish(); }
  bool ReadPixels(std::vector<uint8_t>&, int&, int&) override { return false; }
};

}  // namespace engine
