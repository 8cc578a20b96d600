#pragma once
#include <optional>
#include <vector>

#include "engine/services/Attribution.h"

namespace engine {

// Attribution for tests: none for the first k polls after Script(), then the
// scripted one (k = -1, or no script: never). Records the start configurations and revenue records.
class ScriptedAttribution final : public Attribution {
 public:
  void Script(int emptyPolls, AttributionInfo info);

  void Start(const AttributionConfig& config) override { starts_.push_back(config); }
  std::optional<AttributionInfo> GetAttribution() override;
  void TrackAdRevenue(const AdRevenueRecord& record) override { revenue_.push_back(record); }

  int polls() const { return polls_; }
  const std::vector<AttributionConfig>& starts() const { return starts_; }
  const std::vector<AdRevenueRecord>& revenue() const { return revenue_; }

 private:
  int emptyPolls_ = -1;
  std::optional<AttributionInfo> info_;
  int polls_ = 0;
  int scriptedAt_ = 0;
  std::vector<AttributionConfig> starts_;
  std::vector<AdRevenueRecord> revenue_;
};

}  // namespace engine
