/*
 * Looks up the haptics plugin through the current context on every call.
 */
#include "engine/services/HapticsPlugin.h"

#include "engine/core/Context.h"

namespace engine {

HapticsPlugin* HapticsPlugin::Current() {
  Context* c = Context::TryCurrent();
  return c ? c->Find<HapticsPlugin>() : nullptr;
}

}  // namespace engine
