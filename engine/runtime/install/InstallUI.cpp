#include "engine/runtime/Modules.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void InstallUI(Runtime& /*runtime*/) {}

}  // namespace engine
