/*
 * Looks up the registry belonging to the current engine context.
 */
#include "engine/render/RenderRegistry.h"

#include "engine/core/Context.h"

namespace engine {

RenderRegistry& RenderRegistry::Current() { return Context::Current().Require<RenderRegistry>(); }

}  // namespace engine
