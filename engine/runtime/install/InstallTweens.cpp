/*
 * Makes a tween manager for the runtime's context, registers it as a service and advances it once
 * in every Update phase.
 */
#include <memory>

#include "engine/runtime/Modules.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenManager.h"

namespace engine {

void InstallTweens(Runtime& runtime) {
  auto manager = std::make_shared<tween::TweenManager>(runtime.context());
  tween::TweenManager* m = &runtime.Keep(manager);
  runtime.context().SetService<tween::TweenManager>(m);
  runtime.AddHook(FramePhase::Update, [m] { m->Update(); });
}

}  // namespace engine
