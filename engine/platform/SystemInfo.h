#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/SystemLanguage.h"

namespace engine {

// What the game may know of the device it runs on. One per engine context; the
// runtime's installer points it at the data folder and the `--language` flag.
class SystemInfo {
 public:
  // `languageOverride`: a language name ("French") or a locale text ("hi_IN");
  // empty: LC_ALL, LC_MESSAGES, then LANG.
  void Configure(std::filesystem::path dataDir, std::string languageOverride);

  static SystemInfo& Instance();

  static std::string deviceModel();
  static std::string operatingSystem();
  // 32 lower-case hex digits, made once and kept in the data folder (0600).
  static std::string deviceUniqueIdentifier();
  static SystemLanguage systemLanguage();
  // The locale's ISO 639 language code: "hi" for hi_IN; "" for the C locale.
  static std::string localeLanguageCode();

  // The first of LC_ALL, LC_MESSAGES and LANG that is set, parsed.
  static LocaleText LocaleFromEnvironment();
  static constexpr const char* kDeviceIdFile = "device_id";

 private:
  const LocaleText& locale();
  const std::string& deviceId();

  std::filesystem::path dataDir_;
  std::string languageOverride_;
  std::optional<LocaleText> locale_;
  std::string deviceId_;
};

}  // namespace engine
