/*
 * Answers the game's attribution calls on the desktop by writing them to the shared events
 * journal. Start keeps the configuration, and that stored copy is what later lets GetAttribution
 * give an answer. The ad revenue path doesn't depend on it.
 */
#include "engine/services/LocalAttribution.h"

namespace engine {
namespace {
constexpr const char* kService = "attribution";
constexpr const char* kOrganic = "Organic";
}  // namespace

void LocalAttribution::Start(const AttributionConfig& config) {
  // Calling Start again replaces the configuration and adds another journal line.
  config_ = config;
  // The app token stays out of the journal.
  journal_.Append(kService, "Start",
                  json::Json{{"environment", config.environment == AttributionEnvironment::Production ? "production"
                                                                                                      : "sandbox"},
                             {"logLevel", static_cast<int>(config.logLevel)},
                             {"needsCost", config.needsCost},
                             {"externalDeviceId", config.externalDeviceId},
                             {"urlStrategy", config.urlStrategy}});
}

std::optional<AttributionInfo> LocalAttribution::GetAttribution() {
  // Before Start there is no attribution at all, which callers must tell apart from an organic
  // one.
  if (!config_) return std::nullopt;
  AttributionInfo info;
  info.network = kOrganic;
  info.trackerName = kOrganic;
  return info;
}

void LocalAttribution::TrackAdRevenue(const AdRevenueRecord& record) {
  // Records are journaled even before Start, since nothing here checks config_.
  journal_.Append(kService, "TrackAdRevenue",
                  json::Json{{"source", record.source},
                             {"revenue", record.revenue},
                             {"currency", record.currency},
                             {"network", record.network},
                             {"placement", record.placement}});
}

}  // namespace engine
