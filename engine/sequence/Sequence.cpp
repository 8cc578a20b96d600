/*
 * Awaiting a sequence passes its frame to the scheduler as the parent's child; resuming the parent
 * rethrows what the child threw.
 */
#include "engine/sequence/Sequence.h"

#include "engine/sequence/SequenceScheduler.h"

namespace engine {

void Sequence::Awaiter::await_suspend(SequenceFrame awaiting) noexcept {
  parent = &awaiting.promise();
  parent->scheduler->PushChild(*parent, std::exchange(child, {}));
}

void Sequence::Awaiter::await_resume() {
  // `parent` is still null when the awaited sequence was empty, since nothing was suspended then.
  if (!parent || !parent->childException) return;
  std::rethrow_exception(std::exchange(parent->childException, nullptr));
}

}  // namespace engine
