#pragma once
#include <optional>
#include <vector>

#include "engine/services/Attribution.h"
#include "engine/services/EventsJournal.h"

namespace engine {

// The desktop's attribution: no network; every call is recorded in memory and
// in the events journal. Once started, the install reads as organic.
class LocalAttribution final : public Attribution {
 public:
  explicit LocalAttribution(EventsJournal& journal) : journal_(journal) {}

  void Start(const AttributionConfig& config) override;
  std::optional<AttributionInfo> GetAttribution() override;
  void TrackAdRevenue(const AdRevenueRecord& record) override;

  const std::optional<AttributionConfig>& config() const { return config_; }
  const std::vector<AdRevenueRecord>& revenue() const { return revenue_; }

 private:
  EventsJournal& journal_;
  std::optional<AttributionConfig> config_;
  std::vector<AdRevenueRecord> revenue_;
};

}  // namespace engine
