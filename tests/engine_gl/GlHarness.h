#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/ImageFile.h"
#include "engine/render/RenderService.h"
#include "engine/runtime/Runtime.h"
#include "support/EngineHarness.h"

namespace testing_support {

// The real engine with an offscreen GL context (SDL's offscreen driver,
// llvmpipe) at a fixed size, stepped frame by frame on a manual clock.
class GlHarness {
 public:
  GlHarness(int width, int height) {
    engine::RuntimeOptions o;
    o.dataDir = dir_.path();
    o.seed = 1;
    o.headless = false;
    o.windowWidth = width;
    o.windowHeight = height;
    // A path makes the renderer draw offscreen; the frame is far enough never to be reached.
    o.screenshotPath = (dir_.path() / "unused.png").string();
    o.screenshotFrame = 1 << 30;
    auto clock = std::make_unique<engine::ManualClock>();
    o.clock = std::move(clock);
    runtime_ = std::make_unique<engine::Runtime>(std::move(o));
  }
  ~GlHarness() { runtime_.reset(); }

  engine::Runtime& runtime() { return *runtime_; }
  engine::RenderService& renderer() { return *runtime_->context().Find<engine::RenderService>(); }
  bool hasGl() { return !renderer().device().isNull(); }
  void Step(int frames = 1) { runtime_->StepFrames(frames, 1.0 / 60.0); }
  bool Read(std::vector<uint8_t>& rgba, int& w, int& h) { return renderer().device().ReadPixels(rgba, w, h); }
  const std::filesystem::path& dir() const { return dir_.path(); }

 private:
  TempDir dir_;
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace testing_support
