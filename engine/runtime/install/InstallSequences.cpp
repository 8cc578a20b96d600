/*
 * Creates the context's sequence scheduler and runs its passes from the Update, AfterFixedStep and
 * EndOfFrame hooks, so that each kind of wait is tested in the phase it belongs to.
 */
#include <memory>

#include "engine/runtime/Modules.h"
#include "engine/runtime/Runtime.h"
#include "engine/sequence/SequenceScheduler.h"

namespace engine {

void InstallSequences(Runtime& runtime) {
  auto scheduler = std::make_shared<SequenceScheduler>(runtime.context());
  SequenceScheduler* s = &runtime.Keep(scheduler);
  runtime.context().SetService<SequenceScheduler>(s);
  runtime.AddHook(FramePhase::Update, [s] { s->RunUpdate(); });
  runtime.AddHook(FramePhase::AfterFixedStep, [s] { s->RunFixedStep(); });
  runtime.AddHook(FramePhase::EndOfFrame, [s] { s->RunEndOfFrame(); });
}

}  // namespace engine
