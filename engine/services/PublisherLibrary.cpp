/*
 * Looks up the publisher library through the current context on every call.
 */
#include "engine/services/PublisherLibrary.h"

#include "engine/core/Context.h"

namespace engine {

PublisherLibrary* PublisherLibrary::Current() {
  Context* c = Context::TryCurrent();
  return c ? c->Find<PublisherLibrary>() : nullptr;
}

}  // namespace engine
