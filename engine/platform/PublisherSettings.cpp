/*
 * Fills the settings from at most one JSON file and then lets environment variables override
 * single values. Load tries the config folder first and turns to the data folder only when no file
 * exists there. One table of keys drives both steps, so file and environment accept the same
 * settings.
 */
#include "engine/platform/PublisherSettings.h"

#include <array>
#include <cctype>
#include <cstdlib>

#include "engine/core/Context.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace engine {
namespace {

struct Key {
  const char* name;
  std::string PublisherSettings::*member;
};

// Each name is both the JSON key and the base of the variable's name. A new setting needs a row
// here and a larger array size.
constexpr std::array<Key, 8> kKeys{{
    {"server_base_address", &PublisherSettings::serverBaseAddress},
    {"app_token", &PublisherSettings::appToken},
    {"config_key", &PublisherSettings::configKey},
    {"ad_sdk_key", &PublisherSettings::adSdkKey},
    {"attribution_token", &PublisherSettings::attributionToken},
    {"analytics_key", &PublisherSettings::analyticsKey},
    {"analytics_secret", &PublisherSettings::analyticsSecret},
    {"ad_consent_applies", &PublisherSettings::adConsentApplies},
}};

std::string EnvironmentName(const char* key) {
  std::string name = "BOXFLING_";
  // The cast matters because toupper is undefined for negative char values.
  for (const char* c = key; *c; ++c) name += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
  return name;
}

// False when the file is not there.
bool ReadFile(const std::filesystem::path& file, PublisherSettings& out) {
  std::string text;
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return false;
  // True means the file exists, not that it was usable: an unreadable file in the config folder
  // still keeps Load from reading the data folder's.
  if (!AtomicFile::Read(file, text)) return true;
  json::Json doc = json::Parse(text);
  if (doc.is_discarded() || !doc.is_object()) {
    // The file's name only: its contents are private.
    Log::Warning(std::string(PublisherSettings::kFileName) + " is not a JSON object; its settings are ignored");
    return true;
  }
  for (const Key& k : kKeys) {
    auto it = doc.find(k.name);
    // A value that is not a string leaves the field as it was.
    if (it != doc.end() && it->is_string()) out.*(k.member) = it->get<std::string>();
  }
  return true;
}

}  // namespace

PublisherSettings PublisherSettings::Load(const std::filesystem::path& dataDir, const std::filesystem::path& configDir) {
  PublisherSettings s;
  const bool fromConfig = !configDir.empty() && ReadFile(configDir / kFileName, s);
  if (!fromConfig && !dataDir.empty()) ReadFile(dataDir / kFileName, s);
  for (const Key& k : kKeys) {
    const char* v = std::getenv(EnvironmentName(k.name).c_str());
    // A variable set to empty text counts as unset, so it cannot blank a value from the file.
    if (v && *v) s.*(k.member) = v;
  }
  while (!s.serverBaseAddress.empty() && s.serverBaseAddress.back() == '/') s.serverBaseAddress.pop_back();
  return s;
}

PublisherSettings& PublisherSettings::Instance() { return Context::Current().Require<PublisherSettings>(); }

}  // namespace engine
