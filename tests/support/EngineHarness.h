#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/SceneManager.h"
#include "engine/runtime/Runtime.h"

namespace testing_support {

// A temporary folder removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Boots the engine headless with a temporary data folder and a manual clock,
// and steps frames of 1/60 s (fixed steps of 0.02 s unless the test changes it).
class EngineHarness {
 public:
  // `dataDir`: a folder kept by the caller, so that a later harness starts again
  // from what this one saved; empty gives a temporary folder of its own.
  // `renderSize` (width, height) other than zero: frames are drawn offscreen through
  // GL (llvmpipe) at that size instead of on the null renderer.
  explicit EngineHarness(int seed = 1, std::filesystem::path dataDir = {}, std::pair<int, int> renderSize = {0, 0});
  ~EngineHarness();

  engine::Runtime& runtime() { return *runtime_; }
  engine::Context& context() { return runtime_->context(); }
  engine::ManualClock& clock() { return *clock_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }
  // True while the preferences (and so the saved game) cannot be written.
  bool savesFailing() const;

  // Registers a scene built by `builder` and loads it at once.
  void LoadScene(const std::string& name, std::function<void()> builder);
  void Step(int frames = 1, double dt = 1.0 / 60.0);
  // Steps until `pred` holds or `maxFrames` pass; true when it held.
  bool StepUntil(const std::function<bool()>& pred, int maxFrames = 6000);

 private:
  TempDir dir_;
  std::filesystem::path dataDir_;
  engine::ManualClock* clock_ = nullptr;
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace testing_support
