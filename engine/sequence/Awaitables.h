#pragma once
// What a sequence can wait for: `co_await engine::Seconds(0.5);`.
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/SceneManager.h"
#include "engine/sequence/Sequence.h"
#include "engine/sequence/SequenceHandle.h"
#include "engine/sequence/SequenceScheduler.h"
#include "engine/sequence/Seconds.h"

namespace engine {

// Resumes in a later phase or frame, by kind.
struct FrameAwaiter {
  WaitKind kind;
  bool await_ready() const noexcept { return false; }
  void await_suspend(SequenceFrame frame) const noexcept {
    frame.promise().scheduler->WaitFrames(frame.promise(), kind);
  }
  void await_resume() const noexcept {}
};

// The next frame, after the behaviours' Update.
inline FrameAwaiter NextFrame() { return {WaitKind::NextFrame}; }
// This frame's end, after rendering (the next frame's when already there).
inline FrameAwaiter EndOfFrame() { return {WaitKind::EndOfFrame}; }
// After the next fixed step (none run while the time scale is 0).
inline FrameAwaiter FixedStep() { return {WaitKind::FixedStep}; }

struct SecondsAwaiter {
  double seconds;
  bool realtime;
  bool await_ready() const noexcept { return false; }
  void await_suspend(SequenceFrame frame) const noexcept {
    frame.promise().scheduler->WaitSeconds(frame.promise(), seconds, realtime);
  }
  void await_resume() const noexcept {}
};

template <class T>
  requires std::is_arithmetic_v<T>
double AwaitedSeconds(T seconds) {
  if constexpr (std::is_same_v<T, float>) {
    return DecimalSeconds(seconds);
  } else {
    return static_cast<double>(seconds);
  }
}

// Game time: frozen while the time scale is 0. Resumes in the first frame at which
// the clock has reached the end (never the frame in which the wait began).
template <class T>
  requires std::is_arithmetic_v<T>
SecondsAwaiter Seconds(T seconds) {
  return {AwaitedSeconds(seconds), false};
}
// Real time: runs on whatever the time scale.
template <class T>
  requires std::is_arithmetic_v<T>
SecondsAwaiter SecondsRealtime(T seconds) {
  return {AwaitedSeconds(seconds), true};
}

template <class Predicate>
struct UntilAwaiter {
  Predicate predicate;
  bool await_ready() { return predicate(); }
  void await_suspend(SequenceFrame frame) {
    frame.promise().scheduler->WaitPoll(frame.promise(), &Poll, this);
  }
  void await_resume() const noexcept {}
  static bool Poll(void* self) { return static_cast<UntilAwaiter*>(self)->predicate(); }
};

// Goes on at once when the predicate already holds; otherwise tests it once per
// frame, after the behaviours' Update. An exception from it ends the sequence.
template <class Predicate>
UntilAwaiter<std::decay_t<Predicate>> Until(Predicate&& predicate) {
  return {std::forward<Predicate>(predicate)};
}

bool IsSequenceRunning(SequenceHandle handle);

// Waits for a sequence started elsewhere to end.
inline auto operator co_await(SequenceHandle handle) {
  return Until([handle] { return !IsSequenceRunning(handle); });
}

// Waits for a scene load to finish.
inline auto operator co_await(std::shared_ptr<AsyncOperation> operation) {
  return Until([op = std::move(operation)] { return !op || op->isDone(); });
}

}  // namespace engine
