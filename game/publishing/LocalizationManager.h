#pragma once
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/publishing/KelvoraRemoteJSONConfig.h"
#include "game/publishing/LocalizationLanguage.h"

namespace game {

// The texts of the configuration document in every supported language, the
// device's language chosen at each load, and lookups with placeholders.
class LocalizationManager {
 public:
  static void LoadLocalization(const std::vector<LocalizationData>& rows);
  // "NOT FOUND[" + key + "]" for a key the table lacks; "{1}".."{5}" replaced by
  // the texts given; the two characters \n and \t become a line break and a tab.
  static std::string GetText(const std::string& key, const std::optional<std::string>& p1 = std::nullopt,
                             const std::optional<std::string>& p2 = std::nullopt,
                             const std::optional<std::string>& p3 = std::nullopt,
                             const std::optional<std::string>& p4 = std::nullopt,
                             const std::optional<std::string>& p5 = std::nullopt);
  // Every `from` in `text` becomes `to`; what was put in is not searched again.
  static void ReplaceAll(std::string& text, const std::string& from, const std::string& to);
  static LocalizationLanguage currentLanguage();
  static void SetCurrentLanguage(LocalizationLanguage language);
  static bool IsSupported(LocalizationLanguage language);
  // The device's language; when the system cannot tell, the platform locale's code ("hi": Hindi, else English).
  static LocalizationLanguage DeviceLanguage();

  static const std::vector<LocalizationLanguage>& supportedLanguages();

  using Entry = std::map<LocalizationLanguage, std::string>;
  struct State {
    LocalizationLanguage current = LocalizationLanguage::English;
    std::unordered_map<std::string, Entry> table;
  };
  static State& state();
};

}  // namespace game
