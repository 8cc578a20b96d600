/*
 * Answers haptics calls from the public switches.
 */
#include "support/ScriptedHaptics.h"

#include <stdexcept>

namespace engine {

bool ScriptedHaptics::IsSupported() {
  // Counted before the throw, so failed queries count too.
  ++supportQueries_;
  if (throwOnSupportQuery) throw std::runtime_error("haptics support query failed");
  return supported;
}

void ScriptedHaptics::Execute(int kind) {
  // A throwing call isn't recorded.
  if (throwOnExecute) throw std::runtime_error("haptic feedback failed");
  executed_.push_back(kind);
}

}  // namespace engine
