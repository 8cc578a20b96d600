#include "engine/runtime/Modules.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void InstallSequences(Runtime& /*runtime*/) {}

}  // namespace engine
