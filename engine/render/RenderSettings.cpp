/*
 * Looks the settings up in the current context on each call.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Context.h"

namespace engine {

RenderSettings& RenderSettings::Current() { return Context::Current().Require<RenderSettings>(); }

}  // namespace engine
