#pragma once
// Starting and stopping sequences on the current engine.
#include "engine/sequence/Awaitables.h"
#include "engine/sequence/Sequence.h"
#include "engine/sequence/SequenceHandle.h"

namespace engine {

class Behaviour;

// Runs `sequence` at once up to its first wait; it then resumes with the frame until
// it ends, is stopped, or its owner is disabled, deactivated or destroyed. Its locals
// are destroyed when it stops. An exception thrown out of it is logged and ends it.
SequenceHandle StartSequence(Behaviour& owner, Sequence sequence);
SequenceHandle StartSequence(Behaviour* owner, Sequence sequence);
void StopSequence(SequenceHandle handle);
void StopAllSequences(const Behaviour& owner);
bool IsSequenceRunning(SequenceHandle handle);

}  // namespace engine
