#include "engine/runtime/Modules.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void InstallInput(Runtime& /*runtime*/) {}

}  // namespace engine
