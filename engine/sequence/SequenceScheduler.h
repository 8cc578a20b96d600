#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"
#include "engine/sequence/SequenceHandle.h"
#include "engine/sequence/SequenceWait.h"

namespace engine {

class Behaviour;
class Context;

// Runs the sequences of one context. Each started sequence is a chain of nested
// coroutine frames of which only the innermost is ever suspended; the scheduler
// resumes it from one loop (a trampoline), so chains of any depth run and finish
// without growing the stack, and a stopped chain is destroyed innermost first.
// A chain stops when its owner is disabled, deactivated or destroyed.
class SequenceScheduler {
 public:
  explicit SequenceScheduler(Context& context);
  ~SequenceScheduler();
  SequenceScheduler(const SequenceScheduler&) = delete;
  SequenceScheduler& operator=(const SequenceScheduler&) = delete;

  // Runs the sequence at once up to its first wait. An owner that is not enabled and
  // active gets no sequence (an error is logged) and the handle is empty.
  SequenceHandle Start(Behaviour& owner, Sequence sequence);
  // Stopping from inside the sequence itself takes effect at its next wait.
  void Stop(SequenceHandle handle);
  void StopAll(const Behaviour& owner);
  bool IsRunning(SequenceHandle handle) const;
  size_t runningCount() const { return running_; }

  // Frame passes, called by the runtime's hooks.
  void RunUpdate();
  void RunEndOfFrame();
  void RunFixedStep();

  // Used by the awaitables from inside a suspending sequence.
  void WaitFrames(SequencePromise& promise, WaitKind kind);
  void WaitSeconds(SequencePromise& promise, double seconds, bool realtime);
  void WaitPoll(SequencePromise& promise, bool (*poll)(void*), void* context);
  void PushChild(SequencePromise& parent, SequenceFrame child);

 private:
  struct Chain {
    SequenceFrame top;  // innermost frame
    Behaviour* owner = nullptr;
    ObjectHandle ownerHandle;
    SequenceWait wait;
    uint32_t generation = 1;
    bool live = false;
    bool running = false;
    bool stopRequested = false;
  };
  struct Entry {
    uint32_t slot;
    uint32_t generation;
  };
  enum class Phase { Update, EndOfFrame, FixedStep };

  void RunPass(Phase phase);
  bool Ready(uint32_t slot, Phase phase, uint64_t pass);
  bool OwnerRunning(const Chain& chain) const;
  void Resume(uint32_t slot);
  // True when the resumed frame is done and the chain should go on with its parent.
  bool FinishFrame(uint32_t slot, SequenceFrame frame);
  void Destroy(uint32_t slot);
  void Free(uint32_t slot);
  uint32_t Allocate();
  void SetWait(SequencePromise& promise, SequenceWait wait);
  void ForgetOwner(const Behaviour* owner);
  void Compact();

  Context& context_;
  std::vector<Chain> chains_;
  std::vector<uint32_t> freeSlots_;
  std::vector<Entry> order_;  // start order
  std::unordered_map<const Behaviour*, int> chainsPerOwner_;
  uint64_t pass_ = 0;
  size_t running_ = 0;
  size_t deadEntries_ = 0;
  int disabledSubscription_ = 0;
  int destroyingSubscription_ = 0;
};

}  // namespace engine
