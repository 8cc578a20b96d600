/*
 * Traces a shown text back to its localisation keys by building every form a table entry can take
 * in one language and matching the text against them. Shown and stored texts both pass through
 * Plain and Trim, so they compare on equal terms. KeyOf and NotInCurrentLanguage share the KeysOf
 * search, and HasWords decides which parts need a key at all. The table, current language and
 * distance unit are read from the game's live state on each call.
 */
#include "support/LocalisedWords.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <vector>

#include "game/publishing/Kelvora.h"
#include "game/publishing/KelvoraLocalizationText.h"
#include "game/publishing/LocalizationManager.h"

namespace testing_support {
namespace {
using game::LocalizationLanguage;
using game::LocalizationManager;
using game::TextTransformation;

constexpr const char* kGameName = "BOXFLING";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// The cast matters: std::isalpha is undefined for a negative char, which UTF-8 bytes are where
// char is signed.
bool IsAsciiLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
// Any character outside ASCII counts as a letter: scripts without case, accents, CJK punctuation.
bool IsLetterByte(char c) { return IsAsciiLetter(c) || (static_cast<unsigned char>(c) & 0x80) != 0; }

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// The search resumes behind the inserted text, so a replacement that contains `from` cannot loop
// for ever.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// A stored text as a label shows it, in each of the three casings.
std::vector<std::string> Forms(std::string text, LocalizationLanguage language) {
  // The table may hold line breaks and tabs as a backslash and a letter. They become real
  // characters before Trim, so that those at the ends go too.
  ReplaceAll(text, "\\n", "\n");
  ReplaceAll(text, "\\t", "\t");
  text = Trim(LocalisedWords::Plain(text));
  std::vector<std::string> forms;
  for (TextTransformation t : {TextTransformation::AsIs, TextTransformation::ToUpper, TextTransformation::ToLower}) {
    std::string form = game::KelvoraLocalizationText::Transform(text, t, language);
    // A text without case gives the same form three times; it is kept once.
    if (std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(form);
  }
  return forms;
}

// Knows the same "{1}".."{5}" as Matches; the two must change together.
bool HasPlaceholder(const std::string& s) {
  for (size_t i = 0; i + 2 < s.size(); ++i)
    if (s[i] == '{' && s[i + 1] >= '1' && s[i + 1] <= '5' && s[i + 2] == '}') return true;
  return false;
}

struct Templates {
  std::vector<std::pair<std::string, std::string>> forms;  // key, shown form
  std::set<std::string> whole;                             // the forms without placeholders
};

Templates Of(LocalizationLanguage language) {
  Templates out;
  for (const auto& [key, entry] : LocalizationManager::state().table) {
    auto text = entry.find(language);
    if (text == entry.end() || text->second.empty()) continue;
    for (std::string& form : Forms(text->second, language)) {
      // The copy into `whole` has to come before the move below, which empties `form`.
      if (!HasPlaceholder(form)) out.whole.insert(form);
      out.forms.emplace_back(key, std::move(form));
    }
  }
  return out;
}

// `s` from `i` reads `p` from `j`; a placeholder takes a number or another whole text.
bool Matches(const std::string& p, size_t j, const std::string& s, size_t i, const Templates& t) {
  if (j == p.size()) return i == s.size();
  if (j + 2 < p.size() && p[j] == '{' && p[j + 1] >= '1' && p[j + 1] <= '5' && p[j + 2] == '}') {
    // Tries the shortest argument first and backtracks: for "LEVEL {1}" and "LEVEL 12", "1" leaves
    // "2" unread and fails, then "12" fits. An argument has at least one character, so a
    // placeholder never stands for nothing.
    for (size_t end = i + 1; end <= s.size(); ++end) {
      const std::string arg = s.substr(i, end - i);
      if ((!LocalisedWords::HasWords(arg) || t.whole.count(arg)) && Matches(p, j + 3, s, end, t)) return true;
    }
    return false;
  }
  return i < s.size() && p[j] == s[i] && Matches(p, j + 1, s, i + 1, t);
}

// The first matching form in table order wins, so of two keys with the same text the earlier one
// is reported.
std::optional<std::string> KeyOfLine(const std::string& line, const Templates& t) {
  for (const auto& [key, form] : t.forms)
    if (Matches(form, 0, line, 0, t)) return key;
  // A caption's colon ("DISTANCE:") is the label's, not the table's.
  if (line.size() > 1 && line.back() == ':') return KeyOfLine(line.substr(0, line.size() - 1), t);
  return std::nullopt;
}

std::vector<std::string> KeysOf(const std::string& shown, LocalizationLanguage language) {
  const Templates t = Of(language);
  const std::string plain = Trim(LocalisedWords::Plain(shown));
  // The whole text goes first because a single entry may itself span several lines.
  if (auto key = KeyOfLine(plain, t)) return {*key};
  std::vector<std::string> keys;
  size_t start = 0;
  while (start <= plain.size()) {
    size_t end = plain.find('\n', start);
    if (end == std::string::npos) end = plain.size();
    const std::string line = Trim(plain.substr(start, end - start));
    // A line of figures alone (the meter's "12.3ft" under its word) needs no text of the table.
    if (!line.empty() && LocalisedWords::HasWords(line)) {
      auto key = KeyOfLine(line, t);
      // One unknown line with words voids the whole result, so a partly translated text doesn't
      // pass.
      if (!key) return {};
      keys.push_back(*key);
    }
    // At the last line `end` is plain.size(), so `start` passes it and the loop ends.
    start = end + 1;
  }
  if (keys.empty()) return {};  // the whole was tried above
  return keys;
}

// The "+" is the separator InEveryLanguage splits at.
std::string Join(const std::vector<std::string>& keys) {
  std::string out;
  for (const std::string& k : keys) out += (out.empty() ? "" : "+") + k;
  return out;
}

}  // namespace

std::string LocalisedWords::Plain(const std::string& shown) {
  std::string out;
  out.reserve(shown.size());
  for (size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] == '<') {
      size_t close = shown.find('>', i);
      // A '<' with no '>' after it is kept as text; "<b>GO</b>" gives "GO".
      if (close != std::string::npos) {
        i = close;
        continue;
      }
    }
    if (shown[i] != '\r') out += shown[i];
  }
  return out;
}

bool LocalisedWords::HasWords(const std::string& shown) {
  std::string s = Plain(shown);
  const std::string name = kGameName;
  // Removed before the letter scan, which would take it for words. Only this exact spelling in
  // capitals counts as the name.
  for (size_t at = s.find(name); at != std::string::npos; at = s.find(name)) s.erase(at, name.size());
  const std::string& unit = game::Kelvora::remoteConfig().metric_unit;
  for (size_t i = 0; i < s.size(); ++i) {
    if (!IsLetterByte(s[i])) continue;
    // "x4": a count.
    if ((s[i] == 'x' || s[i] == 'X') && i + 1 < s.size() && IsDigit(s[i + 1])) continue;
    // "12ft", "12 ft": the distance unit.
    size_t before = i;
    if (before > 0 && s[before - 1] == ' ') --before;
    // With the unit "ft", "12ft" reaches 'f' at 2, finds the digit at 1 and skips both letters.
    // "12fth" still counts as words, because a letter follows the unit.
    if (!unit.empty() && before > 0 && IsDigit(s[before - 1]) && s.compare(i, unit.size(), unit) == 0 &&
        (i + unit.size() == s.size() || !IsLetterByte(s[i + unit.size()]))) {
      i += unit.size() - 1;
      continue;
    }
    return true;
  }
  return false;
}

std::optional<std::string> LocalisedWords::KeyOf(const std::string& shown, LocalizationLanguage language) {
  std::vector<std::string> keys = KeysOf(shown, language);
  if (keys.empty()) return std::nullopt;
  return Join(keys);
}

std::string LocalisedWords::NotInCurrentLanguage(const std::string& shown) {
  const LocalizationLanguage language = LocalizationManager::currentLanguage();
  if (language == LocalizationLanguage::English || !HasWords(shown)) return {};
  // The current language is tried before English, so a word that is spelled alike in both is
  // accepted.
  if (!KeysOf(shown, language).empty()) return {};
  std::vector<std::string> english = KeysOf(shown, LocalizationLanguage::English);
  if (!english.empty()) return "\"" + Plain(shown) + "\" is the English of \"" + Join(english) + "\"";
  return "\"" + Plain(shown) + "\" is no text of the localisation table";
}

bool LocalisedWords::InEveryLanguage(const std::string& keys) {
  const auto& table = LocalizationManager::state().table;
  size_t start = 0;
  // "a+b" looks up "a", then "b". An unknown key fails at once, and so does an empty text in a
  // supported language.
  while (start <= keys.size()) {
    size_t end = keys.find('+', start);
    if (end == std::string::npos) end = keys.size();
    auto entry = table.find(keys.substr(start, end - start));
    if (entry == table.end()) return false;
    for (LocalizationLanguage language : LocalizationManager::supportedLanguages()) {
      auto text = entry->second.find(language);
      if (text == entry->second.end() || text->second.empty()) return false;
    }
    start = end + 1;
  }
  return true;
}

}  // namespace testing_support
