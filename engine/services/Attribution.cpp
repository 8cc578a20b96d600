/*
 * Looks up the attribution SDK in the current Context, without caching it.
 */
#include "engine/services/Attribution.h"

#include "engine/core/Context.h"

namespace engine {

Attribution* Attribution::Current() {
  Context* c = Context::TryCurrent();
  return c ? c->Find<Attribution>() : nullptr;
}

}  // namespace engine
