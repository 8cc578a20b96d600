#pragma once
#include <filesystem>
#include <string>

namespace engine {

// The publisher services' private settings: never written into the code and
// never logged. Read from `<config>/boxfling.json` ($XDG_CONFIG_HOME/boxfling),
// else from `<data>/boxfling.json` (keys below, texts), each
// overridden by its environment variable "BOXFLING_" + the key in upper case
// (BOXFLING_APP_TOKEN...). Missing values stay empty.
struct PublisherSettings {
  std::string serverBaseAddress;  // server_base_address: "https://host[:port]", no trailing '/'
  std::string appToken;           // app_token
  std::string configKey;          // config_key
  std::string adSdkKey;           // ad_sdk_key
  std::string attributionToken;   // attribution_token
  std::string analyticsKey;       // analytics_key
  std::string analyticsSecret;    // analytics_secret
  // ad_consent_applies: "1" or "true" makes the desktop ad SDK report that the
  // consent dialog applies, as it does for a player in a region under consent rules.
  std::string adConsentApplies;

  bool ConsentApplies() const { return adConsentApplies == "1" || adConsentApplies == "true"; }

  static constexpr const char* kFileName = "boxfling.json";

  // The first of the two files that exists is read; an empty folder is skipped.
  static PublisherSettings Load(const std::filesystem::path& dataDir, const std::filesystem::path& configDir = {});
  // The settings of the current engine context (loaded by the runtime's installer).
  static PublisherSettings& Instance();
};

}  // namespace engine
