/*
 * Forwards sequence calls to the SequenceScheduler of the current Context, looked up afresh on
 * each call and not kept. With no context or no scheduler in it, starting logs an error and
 * returns a default handle, stopping does nothing, and the running query answers false.
 */
#include "engine/sequence/Sequences.h"

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/sequence/SequenceScheduler.h"

namespace engine {
namespace {
SequenceScheduler* Scheduler() {
  Context* context = Context::TryCurrent();
  return context ? context->Find<SequenceScheduler>() : nullptr;
}
}  // namespace

SequenceHandle StartSequence(Behaviour& owner, Sequence sequence) {
  SequenceScheduler* scheduler = Scheduler();
  if (!scheduler) {
    Log::Error("Sequences are not installed on this engine");
    return {};
  }
  return scheduler->Start(owner, std::move(sequence));
}

SequenceHandle StartSequence(Behaviour* owner, Sequence sequence) {
  // A null owner is rejected here, before the dereference below, so the sequence never reaches the
  // scheduler.
  if (!owner) {
    Log::Error("A sequence needs an owner");
    return {};
  }
  return StartSequence(*owner, std::move(sequence));
}

void StopSequence(SequenceHandle handle) {
  if (SequenceScheduler* scheduler = Scheduler()) scheduler->Stop(handle);
}

void StopAllSequences(const Behaviour& owner) {
  if (SequenceScheduler* scheduler = Scheduler()) scheduler->StopAll(owner);
}

bool IsSequenceRunning(SequenceHandle handle) {
  SequenceScheduler* scheduler = Scheduler();
  return scheduler && scheduler->IsRunning(handle);
}

}  // namespace engine
