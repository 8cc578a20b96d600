#include "engine/runtime/Modules.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void InstallPhysics(Runtime& /*runtime*/) {}

}  // namespace engine
