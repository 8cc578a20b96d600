#include "engine/runtime/Modules.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void InstallCamera(Runtime& /*runtime*/) {}

}  // namespace engine
