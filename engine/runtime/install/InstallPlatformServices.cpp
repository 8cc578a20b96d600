#include "engine/runtime/Modules.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void InstallPlatformServices(Runtime& /*runtime*/) {}

}  // namespace engine
