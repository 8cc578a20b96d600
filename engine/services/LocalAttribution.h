#pragma once
#include <optional>

#include "engine/services/Attribution.h"
#include "engine/services/EventsJournal.h"

namespace engine {

// The desktop's attribution: no network; every call is recorded in the events
// journal (ad revenue is not also kept in memory: a long session reports it at
// every ad). Once started, the install reads as organic.
class LocalAttribution final : public Attribution {
 public:
  explicit LocalAttribution(EventsJournal& journal) : journal_(journal) {}

  void Start(const AttributionConfig& config) override;
  std::optional<AttributionInfo> GetAttribution() override;
  void TrackAdRevenue(const AdRevenueRecord& record) override;

  const std::optional<AttributionConfig>& config() const { return config_; }

 private:
  EventsJournal& journal_;
  std::optional<AttributionConfig> config_;
};

}  // namespace engine
