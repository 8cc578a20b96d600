#include "engine/runtime/Runtime.h"

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/QuitSignals.h"
#include "engine/runtime/Modules.h"

namespace engine {
namespace {
constexpr int kPhaseCount = static_cast<int>(FramePhase::EndOfFrame) + 1;

template <class F>
void Guarded(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Exception(e);
  } catch (...) {
    Log::Write(LogKind::Exception, "unknown exception");
  }
}
}  // namespace

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)), hooks_(kPhaseCount) {
  clock_ = options_.clock ? std::move(options_.clock) : std::make_unique<SteadyClock>();
  context_ = std::make_unique<Context>();
  Context::SetCurrent(context_.get());
  const bool dataChosen = !options_.dataDir.empty();
  if (!dataChosen) options_.dataDir = DataFolder::Default();
  if (options_.dataDir.empty()) {
    // No home and no runtime folder: the app asks for --data-dir before it gets
    // here; an embedder that did not is given a private folder, never a shared one.
    Log::Error("no folder to keep saved data in: set HOME or pass a data folder");
    options_.dataDir = DataFolder::MakePrivateTemporary();
  }
  if (options_.configDir.empty()) options_.configDir = DataFolder::ConfigDefault();
  // A run given its own data folder keeps everything there, so a throwaway
  // folder leaves nothing in the player's state.
  if (options_.stateDir.empty()) options_.stateDir = dataChosen ? options_.dataDir : DataFolder::StateDefault();
  if (options_.stateDir.empty()) options_.stateDir = options_.dataDir;
  DataFolder::Ensure(options_.dataDir);
  DataFolder::Ensure(options_.stateDir);
  DataFolder::RemoveStaleTemporaries(options_.dataDir);
  if (options_.stateDir != options_.dataDir) DataFolder::RemoveStaleTemporaries(options_.stateDir);
  Application::state().dataPath = options_.dataDir.string();
  preferences_ = std::make_unique<Preferences>(options_.dataDir);
  context_->SetService<Preferences>(preferences_.get());
  uint32_t seed = options_.seed >= 0
                      ? static_cast<uint32_t>(options_.seed)
                      : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  context_->random().Seed(seed);
  context_->time().realtimeSinceStartup = 0;
  // Subsystems install their hooks in this order; within a phase, hooks run in it too.
  InstallModules(*this);
}

Runtime::~Runtime() {
  Context::SetCurrent(context_.get());
  context_.reset();
  // Reverse order of installation.
  while (!modules_.empty()) modules_.pop_back();
  preferences_.reset();
}

void Runtime::Run(int maxFrames) {
  // Headless runs and screenshots step fixed 1/60 s frames, so what they show is repeatable.
  const bool fixedFrames = options_.headless || !options_.screenshotPath.empty();
  const QuitSignals signals;
  double last = clock_->Now();
  for (int i = 0; maxFrames < 0 || i < maxFrames; ++i) {
    if (QuitSignals::Received()) Application::Quit();
    if (Application::quitRequested()) break;
    if (fixedFrames) {
      StepFrames(1);
      continue;
    }
    WaitForFrameRate(last);
    double now = clock_->Now();
    Step(std::max(0.0, now - last));
    last = now;
  }
  // However the loop ends (a quit, a signal, the frames used up) the application
  // goes to the background first, as a phone app does before it is killed: what
  // the game keeps on a pause it keeps on the way out. One already paused (a
  // minimised window) ran on meanwhile, so it comes back for that last pause.
  if (Application::isPaused()) SetApplicationPaused(false);
  SetApplicationPaused(true);
}

void Runtime::WaitForFrameRate(double frameStart) {
  int fps = context_->time().targetFrameRate;
  if (fps <= 0) return;
  double due = frameStart + 1.0 / fps;
  double wait = due - clock_->Now();
  // Sleep most of the wait and spin the last millisecond, which sleeping overshoots.
  if (wait > 0.002) std::this_thread::sleep_for(std::chrono::duration<double>(wait - 0.001));
  while (clock_->Now() < due) {
  }
}

void Runtime::AddHook(FramePhase phase, Hook hook) { hooks_[static_cast<size_t>(phase)].push_back(std::move(hook)); }

void Runtime::RunHooks(FramePhase phase) {
  for (auto& h : hooks_[static_cast<size_t>(phase)]) Guarded(h);
}

void Runtime::AdvanceClocks(double unscaledDelta) {
  TimeState& t = context_->time();
  t.frameCount += 1;
  t.unscaledDeltaTime = unscaledDelta;
  t.unscaledTime += unscaledDelta;
  t.deltaTime = std::min(unscaledDelta, t.maximumDeltaTime) * t.timeScale;
  t.time += t.deltaTime;
  t.realtimeSinceStartup = clock_->Now();
}

void Runtime::RunFixedSteps() {
  TimeState& t = context_->time();
  lastFixedSteps_ = 0;
  // A small tolerance keeps steps from slipping a frame through rounding.
  while (t.timeScale > 0 && t.fixedTime + t.fixedDeltaTime <= t.time + 1e-9) {
    t.fixedTime += t.fixedDeltaTime;
    t.fixedUnscaledTime += t.fixedDeltaTime / t.timeScale;
    t.inFixedStep = true;
    context_->RunFixedUpdate();
    RunHooks(FramePhase::FixedStep);
    RunHooks(FramePhase::AfterFixedStep);
    t.inFixedStep = false;
    ++lastFixedSteps_;
  }
  // With the clock frozen no steps are owed when it runs again.
  if (t.timeScale <= 0) t.fixedTime = std::max(t.fixedTime, t.time - t.fixedDeltaTime);
}

void Runtime::Step(double unscaledDelta) {
  Context::SetCurrent(context_.get());
  AdvanceClocks(unscaledDelta);
  RunHooks(FramePhase::Input);
  context_->RunStarts();
  RunFixedSteps();
  context_->RunStarts();
  context_->RunUpdate();
  RunHooks(FramePhase::Update);
  context_->RunLateUpdate();
  RunHooks(FramePhase::LateUpdate);
  RunHooks(FramePhase::Render);
  RunHooks(FramePhase::EndOfFrame);
  context_->ProcessDestroys();
  Guarded([] { SceneManager::Advance(); });
}

void Runtime::StepFrames(int frames, double unscaledDelta) {
  for (int i = 0; i < frames; ++i) {
    if (unscaledDelta > 0 && dynamic_cast<ManualClock*>(clock_.get())) {
      static_cast<ManualClock*>(clock_.get())->Advance(unscaledDelta);
    }
    Step(unscaledDelta);
  }
}

void Runtime::SetApplicationPaused(bool paused) {
  Context::SetCurrent(context_.get());
  if (Application::state().paused == paused) return;
  Application::state().paused = paused;
  context_->BroadcastApplicationPause(paused);
  for (auto& listener : pauseListeners_) listener(paused);
}

void Runtime::AddPauseListener(std::function<void(bool)> listener) { pauseListeners_.push_back(std::move(listener)); }

void Runtime::SetApplicationFocused(bool focused) {
  Context::SetCurrent(context_.get());
  if (Application::state().focused == focused) return;
  Application::state().focused = focused;
  context_->BroadcastApplicationFocus(focused);
}

}  // namespace engine
