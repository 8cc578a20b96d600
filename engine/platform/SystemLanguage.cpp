/*
 * Converts between SystemLanguage values, their English names, language codes and POSIX locale
 * texts. One constant table, scanned from the top, serves the lookups in both directions, and a
 * second short table adds other codes for reading only. LocaleText::Parse cuts a text into
 * language, script and region, then sends "zh" to the Chinese helper and other codes to FromCode.
 * Text that can't be matched ends as Unknown instead of an error.
 */
#include "engine/platform/SystemLanguage.h"

#include <array>
#include <cctype>
#include <strings.h>

namespace engine {
namespace {

struct Row {
  SystemLanguage language;
  const char* name;
  const char* code;  // ISO 639-1; the first row with a code wins when reading one
};

// The size must equal the number of rows: a missing row would leave null pointers that the scans
// dereference. Plain Chinese has to stay above its two variants, because all three share "zh" and
// a scan stops at the first match.
constexpr std::array<Row, 43> kRows{{
    {SystemLanguage::Afrikaans, "Afrikaans", "af"},
    {SystemLanguage::Arabic, "Arabic", "ar"},
    {SystemLanguage::Basque, "Basque", "eu"},
    {SystemLanguage::Belarusian, "Belarusian", "be"},
    {SystemLanguage::Bulgarian, "Bulgarian", "bg"},
    {SystemLanguage::Catalan, "Catalan", "ca"},
    {SystemLanguage::Chinese, "Chinese", "zh"},
    {SystemLanguage::Czech, "Czech", "cs"},
    {SystemLanguage::Danish, "Danish", "da"},
    {SystemLanguage::Dutch, "Dutch", "nl"},
    {SystemLanguage::English, "English", "en"},
    {SystemLanguage::Estonian, "Estonian", "et"},
    {SystemLanguage::Faroese, "Faroese", "fo"},
    {SystemLanguage::Finnish, "Finnish", "fi"},
    {SystemLanguage::French, "French", "fr"},
    {SystemLanguage::German, "German", "de"},
    {SystemLanguage::Greek, "Greek", "el"},
    {SystemLanguage::Hebrew, "Hebrew", "he"},
    {SystemLanguage::Hungarian, "Hungarian", "hu"},
    {SystemLanguage::Icelandic, "Icelandic", "is"},
    {SystemLanguage::Indonesian, "Indonesian", "id"},
    {SystemLanguage::Italian, "Italian", "it"},
    {SystemLanguage::Japanese, "Japanese", "ja"},
    {SystemLanguage::Korean, "Korean", "ko"},
    {SystemLanguage::Latvian, "Latvian", "lv"},
    {SystemLanguage::Lithuanian, "Lithuanian", "lt"},
    {SystemLanguage::Norwegian, "Norwegian", "no"},
    {SystemLanguage::Polish, "Polish", "pl"},
    {SystemLanguage::Portuguese, "Portuguese", "pt"},
    {SystemLanguage::Romanian, "Romanian", "ro"},
    {SystemLanguage::Russian, "Russian", "ru"},
    {SystemLanguage::SerboCroatian, "SerboCroatian", "sh"},
    {SystemLanguage::Slovak, "Slovak", "sk"},
    {SystemLanguage::Slovenian, "Slovenian", "sl"},
    {SystemLanguage::Spanish, "Spanish", "es"},
    {SystemLanguage::Swedish, "Swedish", "sv"},
    {SystemLanguage::Thai, "Thai", "th"},
    {SystemLanguage::Turkish, "Turkish", "tr"},
    {SystemLanguage::Ukrainian, "Ukrainian", "uk"},
    {SystemLanguage::Vietnamese, "Vietnamese", "vi"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified", "zh"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional", "zh"},
    {SystemLanguage::Unknown, "Unknown", ""},
}};

// Codes that name a listed language under another or an older code.
struct Alias {
  const char* code;
  SystemLanguage language;
};
constexpr std::array<Alias, 7> kAliases{{
    {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},
    {"iw", SystemLanguage::Hebrew},
    {"in", SystemLanguage::Indonesian},
    {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian},
}};

// The comparison is case-sensitive, so the caller passes a lower-case code, as Parse does through
// Lower.
SystemLanguage FromCode(const std::string& code) {
  if (code.empty()) return SystemLanguage::Unknown;
  // The empty code of the Unknown row is skipped, so that row is never matched here.
  for (const Row& r : kRows)
    if (*r.code && code == r.code) return r.language;
  // Reached only when no row has the code: "hr" misses the table and is found here as
  // SerboCroatian.
  for (const Alias& a : kAliases)
    if (code == a.code) return a.language;
  return SystemLanguage::Unknown;
}

// Chinese splits by script: the region (or a "Hant"/"Hans" script tag) tells which.
SystemLanguage Chinese(std::string_view region, std::string_view rest) {
  // The region is compared in capitals, which Parse has already ensured; the script tag is looked
  // for in the text as written.
  if (rest.find("Hant") != std::string_view::npos || region == "TW" || region == "HK" || region == "MO")
    return SystemLanguage::ChineseTraditional;
  if (rest.find("Hans") != std::string_view::npos || region == "CN" || region == "SG")
    return SystemLanguage::ChineseSimplified;
  // A bare "zh" has neither script nor region and stays the general Chinese.
  return SystemLanguage::Chinese;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast matters because std::tolower is undefined for negative values other than EOF, which a
  // plain char can hold.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// True for an empty view, so both uses in Parse check the size first.
bool AllLetters(std::string_view s) {
  for (char c : s)
    if (!std::isalpha(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

const char* ToString(SystemLanguage language) {
  for (const Row& r : kRows)
    if (r.language == language) return r.name;
  // Reached only for a value that isn't in the table, such as an integer cast to the enum. The
  // results are string literals, so the caller never frees them.
  return "Unknown";
}

const char* LanguageCode(SystemLanguage language) {
  for (const Row& r : kRows)
    if (r.language == language) return r.code;
  return "";
}

SystemLanguage SystemLanguageFromName(std::string_view name) {
  // Comparing sizes first keeps a prefix such as "Chinese" from matching "ChineseSimplified". The
  // view is copied into a string because it need not end in a null character, which strncasecmp
  // may read up to.
  for (const Row& r : kRows)
    if (name.size() == std::char_traits<char>::length(r.name) &&
        strncasecmp(std::string(name).c_str(), r.name, name.size()) == 0)
      return r.language;
  return SystemLanguage::Unknown;
}

LocaleText LocaleText::Parse(std::string_view text) {
  LocaleText out;
  // language[_REGION][.codeset][@modifier]; also accepts "-" as in "zh-Hant-TW".
  size_t end = text.find_first_of(".@");
  // Without a codeset or modifier, end is npos and substr keeps the whole text.
  std::string_view head = text.substr(0, end);
  size_t sep = head.find_first_of("_-");
  std::string_view lang = head.substr(0, sep);
  if (lang.size() < 2 || lang.size() > 3 || !AllLetters(lang)) return out;  // "C", "POSIX", garbage
  // Set even for a language the table lacks: "hi_IN" gives "hi" and "IN" with language Unknown.
  out.languageCode = Lower(lang);
  std::string_view rest = sep == std::string_view::npos ? std::string_view{} : head.substr(sep + 1);
  // Only the last piece can be the region. "zh-Hant-TW" leaves rest as "Hant-TW" and region as
  // "TW".
  size_t lastSep = rest.find_last_of("_-");
  std::string_view region = lastSep == std::string_view::npos ? rest : rest.substr(lastSep + 1);
  // Pieces of another length are no region: "zh-Hant" keeps regionCode empty, while rest still
  // carries the script for Chinese.
  if (region.size() == 2 && AllLetters(region)) {
    out.regionCode = std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(region[0])))) +
                     static_cast<char>(std::toupper(static_cast<unsigned char>(region[1])));
  }
  out.language = out.languageCode == "zh" ? Chinese(out.regionCode, rest) : FromCode(out.languageCode);
  return out;
}

}  // namespace engine
