#include "engine/runtime/Modules.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void InstallRender(Runtime& /*runtime*/) {}

}  // namespace engine
