#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/Time.h"

namespace engine {

class Preferences;

// Where a subsystem's work sits in the frame.
enum class FramePhase {
  Input,          // read devices, inject test input
  FixedStep,      // after FixedUpdate: physics, rope, contact callbacks
  AfterFixedStep, // sequences waiting for the fixed step
  Update,         // after Update: sequences, then tweens
  LateUpdate,     // after LateUpdate: camera brain, UI layout
  Render,
  EndOfFrame,     // end-of-frame waits; destroys and scene loads follow
};

struct RuntimeOptions {
  std::filesystem::path dataDir;  // empty: the default data folder
  std::filesystem::path configDir;  // empty: the user's settings folder ($XDG_CONFIG_HOME/boxfling)
  // Empty: with a chosen data folder that folder, else $XDG_STATE_HOME/boxfling.
  std::filesystem::path stateDir;
  bool headless = true;           // null renderer, no window, fixed 1/60 s frames
  bool collectDraws = true;       // false: the null renderer builds no draws (nothing reads them)
  int seed = -1;                  // -1: seeded from the clock
  std::unique_ptr<Clock> clock;   // null: the steady clock
  int windowWidth = 540;
  int windowHeight = 960;
  std::string screenshotPath;     // non-empty: render offscreen and write a PNG
  int screenshotFrame = 60;       // the frame after which the screenshot is written
  float dpi = 0;                  // 0: what the display reports (else 160)
  bool mute = false;
  std::string language;           // empty: from the environment
  bool loopbackAudio = false;     // tests: render audio into memory instead of a device
};

// The top of the engine: owns the context and the subsystems and runs the frame
//   input → Start → 0..n fixed steps → Update → sequences → tweens → LateUpdate
//   → render → end-of-frame waits → deferred destroys → scene loads.
class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();

  Context& context() { return *context_; }
  Clock& clock() { return *clock_; }
  const RuntimeOptions& options() const { return options_; }

  using Hook = std::function<void()>;
  // Hooks of one phase run in the order they were added.
  void AddHook(FramePhase phase, Hook hook);

  // One frame whose real duration is `unscaledDelta` seconds.
  void Step(double unscaledDelta);
  void StepFrames(int frames, double unscaledDelta = 1.0 / 60.0);

  void SetApplicationPaused(bool paused);
  void SetApplicationFocused(bool focused);
  // Subsystems that must stop with the application (audio) hear its pause after
  // the behaviours have.
  void AddPauseListener(std::function<void(bool paused)> listener);

  // Runs frames until the application quits (SIGINT and SIGTERM ask it to) or
  // `maxFrames` have run (-1: no limit): fixed 1/60 s frames when headless, the
  // real clock otherwise. The application is paused when the loop ends.
  void Run(int maxFrames = -1);

  // Subsystems installed on this runtime live until after the context is torn down.
  template <class T>
  T& Keep(std::shared_ptr<T> module) {
    T& ref = *module;
    modules_.push_back(std::move(module));
    return ref;
  }

  // Fixed steps run in the most recent frame.
  int lastFixedSteps() const { return lastFixedSteps_; }

  // The process's exit status: non-zero once a subsystem could not do what the
  // run was asked for (a screenshot that could not be written).
  int exitStatus() const { return exitStatus_; }
  void SetExitStatus(int status) { exitStatus_ = status; }

 private:
  void RunHooks(FramePhase phase);
  void AdvanceClocks(double unscaledDelta);
  void RunFixedSteps();
  // Holds a real-time frame to the application's target frame rate.
  void WaitForFrameRate(double frameStart);

  RuntimeOptions options_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<Context> context_;
  std::unique_ptr<Preferences> preferences_;
  std::vector<std::vector<Hook>> hooks_;
  std::vector<std::shared_ptr<void>> modules_;
  std::vector<std::function<void(bool)>> pauseListeners_;
  int lastFixedSteps_ = 0;
  int exitStatus_ = 0;
};

}  // namespace engine
