#pragma once
#include <optional>
#include <string>

namespace engine {

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

struct AttributionConfig {
  std::string appToken;
  AttributionEnvironment environment = AttributionEnvironment::Production;
  AttributionLogLevel logLevel = AttributionLogLevel::Info;
  bool needsCost = false;
  std::string externalDeviceId;
  std::string urlStrategy;
};

// The install's attribution; any text may be missing (null), which is not "".
struct AttributionInfo {
  std::optional<std::string> adid;
  std::optional<std::string> network;
  std::optional<std::string> adgroup;
  std::optional<std::string> campaign;
  std::optional<std::string> creative;
  std::optional<std::string> clickLabel;
  std::optional<std::string> trackerName;
  std::optional<std::string> trackerToken;
};

struct AdRevenueRecord {
  std::string source;  // who reports the revenue, e.g. kMediationRevenueSource
  double revenue = 0;
  std::string currency;
  std::string network;
  std::string placement;
};

// The attribution SDK: started once with a configuration, then asked for the
// attribution by polling; it also takes ad revenue records.
class Attribution {
 public:
  virtual ~Attribution() = default;
  // The SDK of the current engine context; null outside a runtime.
  static Attribution* Current();

  virtual void Start(const AttributionConfig& config) = 0;
  // None until the SDK knows the install's attribution.
  virtual std::optional<AttributionInfo> GetAttribution() = 0;
  virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;

  // The source identifier for revenue reported by the ad mediation SDK.
  static constexpr const char* kMediationRevenueSource = "ad_mediation";
};

}  // namespace engine
