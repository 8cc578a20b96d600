#include "engine/runtime/Modules.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void InstallTweens(Runtime& /*runtime*/) {}

}  // namespace engine
