/*
 * Turns rows of translated texts into a table keyed by code and answers lookups in one current
 * language. Loading replaces the whole table and picks the language afresh from the device, so a
 * choice made through SetCurrentLanguage lasts only until the next load. Lookups read the same
 * state, fall back to English, and then fill in placeholders and escapes. The table and the
 * language are reached through the current engine context.
 */
#include "game/publishing/LocalizationManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/services/PublisherLibrary.h"

namespace game {
namespace {
using L = LocalizationLanguage;

// A row has one Chinese text, which fills all three Chinese entries. A blank column still makes an
// entry, so it does not trigger the fallback to English in GetText.
LocalizationManager::Entry EntryOf(const LocalizationData& row) {
  return {
      {L::Arabic, row.ar},     {L::German, row.de},  {L::English, row.en},  {L::French, row.fr},
      {L::Italian, row.it},    {L::Japanese, row.jp}, {L::Korean, row.ko},   {L::Portuguese, row.pt},
      {L::Russian, row.ru},    {L::Spanish, row.sp}, {L::Turkish, row.tr},  {L::Chinese, row.zh},
      {L::ChineseTraditional, row.zh}, {L::ChineseSimplified, row.zh}, {L::Hindi, row.hi},
  };
}

std::string LocaleLanguageCode() {
  // An exception from the library is logged and ends here, so a failed locale read does not abort
  // LoadLocalization, which gets here through DeviceLanguage.
  try {
    if (auto* lib = engine::PublisherLibrary::Current()) return lib->getDefaultLocaleLanguage();
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
  } catch (...) {
    engine::Log::Error("the locale's language could not be read");
  }
  return "";
}

}  // namespace

LocalizationManager::State& LocalizationManager::state() { return engine::Context::Current().Require<State>(); }

const std::vector<LocalizationLanguage>& LocalizationManager::supportedLanguages() {
  static const std::vector<LocalizationLanguage> kSupported = {
      L::Arabic,  L::German,  L::English, L::French,  L::Italian,            L::Japanese,          L::Korean, L::Portuguese,
      L::Russian, L::Spanish, L::Turkish, L::Chinese, L::ChineseTraditional, L::ChineseSimplified, L::Hindi};
  return kSupported;
}

bool LocalizationManager::IsSupported(LocalizationLanguage language) {
  const auto& s = supportedLanguages();
  return std::find(s.begin(), s.end(), language) != s.end();
}

LocalizationLanguage LocalizationManager::currentLanguage() { return state().current; }
void LocalizationManager::SetCurrentLanguage(LocalizationLanguage language) { state().current = language; }

LocalizationLanguage LocalizationManager::DeviceLanguage() {
  LocalizationLanguage language = FromSystemLanguage(engine::Application::systemLanguage());
  if (language != L::Unknown) return language;
  return LocaleLanguageCode() == "hi" ? L::Hindi : L::English;
}

void LocalizationManager::LoadLocalization(const std::vector<LocalizationData>& rows) {
  State& s = state();
  s.table.clear();
  s.current = DeviceLanguage();
  // The mapped system language is not tied to the supported list, so it is checked before any
  // lookup uses it.
  if (!IsSupported(s.current)) {
    engine::Log::Warning("Lanugage: " + ToString(s.current) + " is not supported! Changing to English!");
    s.current = L::English;
  }
  // The last row of a key wins.
  for (const LocalizationData& row : rows) s.table[row.code] = EntryOf(row);
}

std::string LocalizationManager::GetText(const std::string& key, const std::optional<std::string>& p1,
                                         const std::optional<std::string>& p2, const std::optional<std::string>& p3,
                                         const std::optional<std::string>& p4, const std::optional<std::string>& p5) {
  const State& s = state();
  auto it = s.table.find(key);
  if (it == s.table.end()) return "NOT FOUND[" + key + "]";
  const Entry& entry = it->second;
  auto text_it = entry.find(s.current);
  // SetCurrentLanguage does no check, so the current language can be one the entry lacks, such as
  // Unknown.
  if (text_it == entry.end()) text_it = entry.find(L::English);
  std::string text = text_it == entry.end() ? std::string() : text_it->second;
  const std::optional<std::string>* params[] = {&p1, &p2, &p3, &p4, &p5};
  // Placeholders count from 1 and the array from 0: "{1}/{2}" with "3" and "10" becomes "3/10". A
  // parameter left out keeps its placeholder in the text.
  for (int i = 0; i < 5; ++i)
    if (*params[i]) ReplaceAll(text, std::string("{").append(std::to_string(i + 1)).append("}"), **params[i]);
  // Escapes are converted after the parameters go in, so those inside a parameter are converted
  // too.
  ReplaceAll(text, "\\n", "\n");
  ReplaceAll(text, "\\t", "\t");
  return text;
}

void LocalizationManager::ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // An empty pattern matches at every position; with an empty replacement the loop would never
  // advance.
  if (from.empty()) return;
  // The search resumes behind the inserted text: "a" to "aa" in "aa" gives "aaaa" and ends, while
  // resuming at the match would find its own output forever.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace game
