/*
 * Turns Mesa's shader disk cache off through the environment when a vector width is set.
 */
#include "engine/render/DriverShaderCache.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {

bool DriverShaderCache::MustDisable(const char* vectorWidth, const char* cacheDisable) {
  // An empty width counts as unset, but an empty cache variable still counts as a choice.
  return vectorWidth && *vectorWidth && !cacheDisable;
}

void DriverShaderCache::Prepare() {
  if (!MustDisable(std::getenv("LP_NATIVE_VECTOR_WIDTH"), std::getenv("MESA_SHADER_CACHE_DISABLE"))) return;
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
  Log::Info("LP_NATIVE_VECTOR_WIDTH is set: shaders are compiled for this run, not taken from Mesa's disk cache");
}

}  // namespace engine
