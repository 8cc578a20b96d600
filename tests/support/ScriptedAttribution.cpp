/*
 * Answers attribution polls by counting them from the latest Script() call.
 */
#include "support/ScriptedAttribution.h"

namespace engine {

void ScriptedAttribution::Script(int emptyPolls, AttributionInfo info) {
  emptyPolls_ = emptyPolls;
  scriptedAt_ = polls_;
  info_ = std::move(info);
}

std::optional<AttributionInfo> ScriptedAttribution::GetAttribution() {
  int index = polls_++;
  // Script(2, ...) after three polls: indexes 3 and 4 give nothing, 5 answers.
  if (emptyPolls_ < 0 || index - scriptedAt_ < emptyPolls_) return std::nullopt;
  return info_;
}

}  // namespace engine
