/*
 * Keeps each started sequence as a chain in a reusable slot and resumes it when its wait is due.
 * Start runs the first part at once; later the passes walk the chains in start order, destroy
 * those whose owner can't run and give due ones to Resume, which loops over the nested frames. A
 * suspending coroutine records its wait in its chain or pushes a child onto it. Freeing a slot
 * raises its generation, so old handles and order entries no longer match.
 */
#include "engine/sequence/SequenceScheduler.h"

#include "engine/core/Assert.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sequence/Seconds.h"

namespace engine {
namespace {
bool OwnerAccepts(const Behaviour& owner) {
  return owner.enabled() && owner.gameObject() && owner.gameObject()->activeInHierarchy();
}

void LogError(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Log::Exception(e);
  } catch (...) {
    Log::Write(LogKind::Exception, "unknown exception in a sequence");
  }
}
}  // namespace

SequenceScheduler::SequenceScheduler(Context& context) : context_(context) {
  disabledSubscription_ = context.behaviourDisabled += [this](Behaviour& b) { StopAll(b); };
  destroyingSubscription_ = context.objectDestroying += [this](Object& o) {
    // Spares every destroyed object the cast while no sequence runs.
    if (chainsPerOwner_.empty()) return;
    if (auto* b = dynamic_cast<Behaviour*>(&o)) StopAll(*b);
  };
}

// The runtime tears the context down first, so its events are gone by now.
SequenceScheduler::~SequenceScheduler() {
  for (uint32_t slot = 0; slot < chains_.size(); ++slot)
    if (chains_[slot].live) Destroy(slot);
}

SequenceHandle SequenceScheduler::Start(Behaviour& owner, Sequence sequence) {
  ENGINE_ASSERT(ObjectTable::IsAlive(owner.handle()),
                "a sequence was started on a destroyed owner: start it from a live behaviour (hold the owner as a Ref "
                "and test it)");
  if (!sequence.valid()) return {};
  if (!OwnerAccepts(owner)) {
    Log::Error("A sequence can't start on a disabled or inactive owner: " + owner.name());
    // The frame was not released, so `sequence` destroys it on return.
    return {};
  }
  const uint32_t slot = Allocate();
  Chain& c = chains_[slot];
  c.top = sequence.Release();
  c.top.promise().scheduler = this;
  c.top.promise().slot = slot;
  c.owner = &owner;
  c.ownerHandle = owner.handle();
  c.live = true;
  order_.push_back({slot, c.generation});
  ++chainsPerOwner_[&owner];
  ++running_;
  // Built before Resume, which may grow `chains_` and leave `c` dangling. A sequence that ends
  // without waiting returns a handle that is already out of date.
  const SequenceHandle handle{slot, c.generation};
  Resume(slot);
  return handle;
}

void SequenceScheduler::Stop(SequenceHandle handle) {
  if (!IsRunning(handle)) return;
  Chain& c = chains_[handle.slot];
  if (c.running) {
    // A coroutine can't be destroyed while it executes, so Resume acts on this flag once the frame
    // has suspended.
    c.stopRequested = true;
  } else {
    Destroy(handle.slot);
  }
}

void SequenceScheduler::StopAll(const Behaviour& owner) {
  if (!chainsPerOwner_.contains(&owner)) return;
  for (size_t i = 0; i < order_.size(); ++i) {
    // Copied, and the size is read again each round, because destroying a chain can run
    // destructors that start sequences and grow both vectors.
    const Entry e = order_[i];
    const Chain& c = chains_[e.slot];
    if (c.live && c.generation == e.generation && c.owner == &owner) Stop({e.slot, e.generation});
  }
}

bool SequenceScheduler::IsRunning(SequenceHandle handle) const {
  return handle.slot < chains_.size() && chains_[handle.slot].live &&
         chains_[handle.slot].generation == handle.generation;
}

// ---- passes ----------------------------------------------------------------

void SequenceScheduler::RunUpdate() { RunPass(Phase::Update); }
void SequenceScheduler::RunEndOfFrame() { RunPass(Phase::EndOfFrame); }
void SequenceScheduler::RunFixedStep() { RunPass(Phase::FixedStep); }

void SequenceScheduler::RunPass(Phase phase) {
  // Passes of all phases share this count. An end-of-frame wait begun in Update pass 5 is due in
  // end-of-frame pass 6, but one begun during pass 6 has 6 < 6 false and waits for the next such
  // pass.
  const uint64_t pass = ++pass_;
  // Sequences started during the pass have already run their first part.
  const size_t n = order_.size();
  for (size_t i = 0; i < n; ++i) {
    const Entry e = order_[i];
    const Chain& c = chains_[e.slot];
    if (!c.live || c.generation != e.generation || c.running) continue;
    // Tested before the wait, so a due chain on an inactive owner is destroyed instead of resumed.
    if (!OwnerRunning(c)) {
      Destroy(e.slot);
      continue;
    }
    if (Ready(e.slot, phase, pass)) Resume(e.slot);
  }
  Compact();
}

bool SequenceScheduler::Ready(uint32_t slot, Phase phase, uint64_t pass) {
  // A copy, since a poll may start sequences and so move the chains in memory.
  const SequenceWait w = chains_[slot].wait;
  const TimeState& t = context_.time();
  const bool laterFrame = phase == Phase::Update && t.frameCount > w.frame;
  switch (w.kind) {
    case WaitKind::None:
    case WaitKind::NextFrame: return laterFrame;
    // A 0.5 s wait begun at 2.0 has `until` 2.5; a clock summed to 2.4999999999 is within the
    // tolerance and counts as due.
    case WaitKind::ScaledTime: return laterFrame && t.time + kDueTolerance >= w.until;
    case WaitKind::RealTime: return laterFrame && t.unscaledTime + kDueTolerance >= w.until;
    case WaitKind::EndOfFrame: return phase == Phase::EndOfFrame && w.pass < pass;
    case WaitKind::FixedStep: return phase == Phase::FixedStep && w.pass < pass;
    case WaitKind::Poll: break;
  }
  if (!laterFrame) return false;
  try {
    return w.poll(w.context);
  } catch (...) {
    LogError(std::current_exception());
    if (IsRunning({slot, chains_[slot].generation})) Destroy(slot);
    return false;
  }
}

bool SequenceScheduler::OwnerRunning(const Chain& chain) const {
  // The handle comes first: `owner` may be dereferenced only while the object is alive.
  return ObjectTable::IsAlive(chain.ownerHandle) && OwnerAccepts(*chain.owner);
}

// ---- the trampoline --------------------------------------------------------

void SequenceScheduler::Resume(uint32_t slot) {
  chains_[slot].running = true;
  // If A awaits B, A's resume returns with B on top and the loop resumes B; when B is done,
  // FinishFrame puts A back on top and the loop resumes A.
  for (;;) {
    const SequenceFrame frame = chains_[slot].top;
    // A frame that suspends without recording a wait keeps None, which is due in the next frame's
    // Update.
    chains_[slot].wait = SequenceWait{WaitKind::None, context_.time().frameCount, pass_};
    frame.resume();
    // The vector may have grown while the sequence ran: look the chain up again.
    if (chains_[slot].stopRequested) {
      // Also covers a finished frame or a child just pushed, as both are still linked from `top`.
      Destroy(slot);
      return;
    }
    if (frame.done()) {
      if (FinishFrame(slot, frame)) continue;
      return;
    }
    if (chains_[slot].top != frame) continue;  // it awaited a nested sequence: start that
    break;
  }
  chains_[slot].running = false;
}

bool SequenceScheduler::FinishFrame(uint32_t slot, SequenceFrame frame) {
  SequencePromise& p = frame.promise();
  const SequenceFrame parent = p.parent;
  // Taken out along with the parent link, because both live in the promise that `frame.destroy()`
  // ends.
  std::exception_ptr error = std::move(p.exception);
  chains_[slot].top = parent;
  frame.destroy();
  if (!parent) {
    Free(slot);
    if (error) LogError(error);
    return false;
  }
  // Destroying the frame may run destructors that stop this chain; it still counts as running, so
  // they leave just the flag.
  if (chains_[slot].stopRequested) {
    Destroy(slot);
    return false;
  }
  // The awaiting frame rethrows it, so a sequence may catch what a nested one threw.
  parent.promise().childException = std::move(error);
  return true;
}

void SequenceScheduler::Destroy(uint32_t slot) {
  SequenceFrame frame = chains_[slot].top;
  // Freed first: destructors of the frames' locals may stop or start sequences.
  Free(slot);
  while (frame) {
    // Read before the destroy, which ends the promise holding it.
    const SequenceFrame parent = frame.promise().parent;
    frame.destroy();
    frame = parent;
  }
}

// ---- bookkeeping -----------------------------------------------------------

uint32_t SequenceScheduler::Allocate() {
  if (!freeSlots_.empty()) {
    const uint32_t slot = freeSlots_.back();
    freeSlots_.pop_back();
    return slot;
  }
  chains_.emplace_back();
  return static_cast<uint32_t>(chains_.size() - 1);
}

void SequenceScheduler::Free(uint32_t slot) {
  Chain& c = chains_[slot];
  ForgetOwner(c.owner);
  c.top = {};
  c.owner = nullptr;
  c.ownerHandle = {};
  c.wait = {};
  c.live = false;
  c.running = false;
  c.stopRequested = false;
  // With slot 3 going from generation 1 to 2, a kept handle {3, 1} stops matching even after the
  // slot is reused.
  ++c.generation;
  freeSlots_.push_back(slot);
  --running_;
  ++deadEntries_;
}

void SequenceScheduler::ForgetOwner(const Behaviour* owner) {
  auto it = chainsPerOwner_.find(owner);
  // Erased at zero, so the map holds just owners with live chains and StopAll can return early for
  // others.
  if (it != chainsPerOwner_.end() && --it->second <= 0) chainsPerOwner_.erase(it);
}

void SequenceScheduler::Compact() {
  if (deadEntries_ == 0) return;
  // Runs after the pass's loop, as erasing shifts the entries that loop indexes; the rest keep
  // their start order.
  std::erase_if(order_, [this](const Entry& e) {
    const Chain& c = chains_[e.slot];
    return !c.live || c.generation != e.generation;
  });
  deadEntries_ = 0;
}

// ---- used by the awaitables ------------------------------------------------

void SequenceScheduler::SetWait(SequencePromise& promise, SequenceWait wait) {
  wait.frame = context_.time().frameCount;
  wait.pass = pass_;
  chains_[promise.slot].wait = wait;
}

void SequenceScheduler::WaitFrames(SequencePromise& promise, WaitKind kind) { SetWait(promise, {.kind = kind}); }

void SequenceScheduler::WaitSeconds(SequencePromise& promise, double seconds, bool realtime) {
  const TimeState& t = context_.time();
  // Inside a fixed step a game-time wait counts from that step's time: 1.98 plus 0.5 gives 2.48,
  // which Ready later compares with `time`.
  const double now = realtime ? t.unscaledTime : (t.inFixedStep ? t.fixedTime : t.time);
  SetWait(promise, {.kind = realtime ? WaitKind::RealTime : WaitKind::ScaledTime, .until = now + seconds});
}

void SequenceScheduler::WaitPoll(SequencePromise& promise, bool (*poll)(void*), void* context) {
  // `context` must stay valid until the wait ends; Until passes its awaiter, which lives in the
  // suspended frame.
  SetWait(promise, {.kind = WaitKind::Poll, .poll = poll, .context = context});
}

void SequenceScheduler::PushChild(SequencePromise& parent, SequenceFrame child) {
  SequencePromise& p = child.promise();
  p.parent = SequenceFrame::from_promise(parent);
  p.scheduler = this;
  p.slot = parent.slot;
  // The child isn't resumed here: Resume finds the new top once the parent has suspended, which
  // keeps the stack flat.
  chains_[parent.slot].top = child;
}

}  // namespace engine
