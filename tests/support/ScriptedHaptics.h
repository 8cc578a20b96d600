#pragma once
#include <vector>

#include "engine/services/HapticsPlugin.h"

namespace engine {

// Haptics for tests: supported or not, optionally throwing, recording each feedback.
class ScriptedHaptics final : public HapticsPlugin {
 public:
  bool supported = true;
  bool throwOnSupportQuery = false;
  bool throwOnExecute = false;

  bool IsSupported() override;
  void Execute(int kind) override;

  int supportQueries() const { return supportQueries_; }
  const std::vector<int>& executed() const { return executed_; }

 private:
  int supportQueries_ = 0;
  std::vector<int> executed_;
};

}  // namespace engine
