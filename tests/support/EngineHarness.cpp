/*
 * Wraps an engine Runtime for tests, with its own data folder and a clock the test controls. The
 * constructor turns its arguments into RuntimeOptions, and stepping then goes through the runtime
 * it built.
 */
#include "support/EngineHarness.h"

#include <random>

#include "engine/platform/Preferences.h"

namespace testing_support {

TempDir::TempDir() {
  std::random_device rd;
  path_ = std::filesystem::temp_directory_path() /
          ("boxfling-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
  std::filesystem::create_directories(path_);
}

// The error_code overload reports a failed removal through ec instead of throwing, which in a
// destructor would end the test process.
TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

EngineHarness::EngineHarness(int seed, std::filesystem::path dataDir, std::pair<int, int> renderSize)
    : dataDir_(dataDir.empty() ? dir_.path() : std::move(dataDir)) {
  engine::RuntimeOptions o;
  o.dataDir = dataDir_;
  o.seed = seed;
  // The width alone picks the mode: {0, 0} runs headless, {640, 360} draws offscreen.
  o.headless = renderSize.first <= 0;
  if (!o.headless) {
    o.windowWidth = renderSize.first;
    o.windowHeight = renderSize.second;
    // A path makes the renderer draw offscreen; the frame is far enough never to be reached.
    o.screenshotPath = (dir_.path() / "unused.png").string();
    o.screenshotFrame = 1 << 30;
  }
  auto clock = std::make_unique<engine::ManualClock>();
  // The runtime takes ownership of the clock below, so this raw pointer is valid only as long as
  // runtime_ lives.
  clock_ = clock.get();
  o.clock = std::move(clock);
  runtime_ = std::make_unique<engine::Runtime>(std::move(o));
}

EngineHarness::~EngineHarness() { runtime_.reset(); }

bool EngineHarness::savesFailing() const { return engine::Preferences::Instance().saveFailing(); }

void EngineHarness::LoadScene(const std::string& name, std::function<void()> builder) {
  engine::SceneManager::RegisterScene(name, std::move(builder));
  engine::SceneManager::LoadSceneNow(name);
}

void EngineHarness::Step(int frames, double dt) { runtime_->StepFrames(frames, dt); }

// The condition is tested before each step and once after the last, so maxFrames of 0 still tests
// it once without stepping.
bool EngineHarness::StepUntil(const std::function<bool()>& pred, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (pred()) return true;
    Step();
  }
  return pred();
}

}  // namespace testing_support
