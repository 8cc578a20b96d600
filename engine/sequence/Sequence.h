#pragma once
// Timed sequences: C++20 coroutines resumed by the engine's frame.
//
//   engine::Sequence Blink(engine::Ref<engine::GameObject> go, float every) {
//     for (;;) {
//       co_await engine::Seconds(every);
//       if (!go) co_return;
//       go->SetActive(!go->activeSelf());
//     }
//   }
//   engine::StartSequence(*this, Blink(gameObject(), 0.5f));
//
// Rules that keep sequences safe on g++ 12:
// - write every co_await as a statement of its own (not inside a larger expression);
// - pass values to a coroutine as parameters: a coroutine lambda's captures live in the
//   lambda object, which is usually gone by the time the sequence resumes;
// - keep objects across a co_await only as Ref<T>, and test them after it: anything,
//   a whole scene, can be destroyed while a sequence waits. The owner a sequence was
//   started on stops it when destroyed, so a member sequence may keep `this`.
// Awaiting another Sequence runs it inside this one; this one resumes when it ends.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

class SequenceScheduler;
class Sequence;

// The frame state every sequence coroutine carries. A running chain of nested
// sequences is linked innermost to outermost through `parent`.
struct SequencePromise {
  std::coroutine_handle<SequencePromise> parent;
  SequenceScheduler* scheduler = nullptr;
  uint32_t slot = 0;
  std::exception_ptr exception;       // thrown out of this frame
  std::exception_ptr childException;  // thrown out of the nested sequence it awaited

  Sequence get_return_object() noexcept;
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() noexcept { exception = std::current_exception(); }
};

using SequenceFrame = std::coroutine_handle<SequencePromise>;

// The coroutine type. Owns its frame until it is started or awaited; from then on the
// scheduler owns it.
class Sequence {
 public:
  using promise_type = SequencePromise;

  Sequence() = default;
  explicit Sequence(SequenceFrame frame) : frame_(frame) {}
  Sequence(Sequence&& o) noexcept : frame_(std::exchange(o.frame_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      Reset();
      frame_ = std::exchange(o.frame_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { Reset(); }

  bool valid() const { return static_cast<bool>(frame_); }
  // Hands the frame over (to the scheduler).
  SequenceFrame Release() { return std::exchange(frame_, {}); }

  struct Awaiter {
    SequenceFrame child;
    SequencePromise* parent = nullptr;
    bool await_ready() const noexcept { return !child; }
    void await_suspend(SequenceFrame awaiting) noexcept;
    void await_resume();
  };
  Awaiter operator co_await() && noexcept { return Awaiter{Release()}; }
  Awaiter operator co_await() & noexcept { return Awaiter{Release()}; }

 private:
  void Reset() {
    if (frame_) frame_.destroy();  // never started: only its parameters live in it
    frame_ = {};
  }
  SequenceFrame frame_;
};

inline Sequence SequencePromise::get_return_object() noexcept {
  return Sequence(SequenceFrame::from_promise(*this));
}

}  // namespace engine
