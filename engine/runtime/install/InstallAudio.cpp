#include "engine/runtime/Modules.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void InstallAudio(Runtime& /*runtime*/) {}

}  // namespace engine
