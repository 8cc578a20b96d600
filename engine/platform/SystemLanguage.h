#pragma once
#include <string>
#include <string_view>

namespace engine {

// The languages the engine can tell from the system, under their English names.
enum class SystemLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Unknown,
};

// "French", "ChineseSimplified", "Unknown".
const char* ToString(SystemLanguage language);
// ISO 639-1 code: "fr"; "zh" for the Chinese variants; "" for Unknown.
const char* LanguageCode(SystemLanguage language);
// The language named (case ignored); Unknown for any other text.
SystemLanguage SystemLanguageFromName(std::string_view name);

// What a POSIX locale text ("nl_NL.UTF-8", "zh_TW", "pt_BR@euro", "C") says.
struct LocaleText {
  std::string languageCode;  // "nl", "hi"; "" for C and POSIX
  std::string regionCode;    // "NL", "IN"; may be ""
  SystemLanguage language = SystemLanguage::Unknown;

  static LocaleText Parse(std::string_view text);
};

}  // namespace engine
