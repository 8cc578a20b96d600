#pragma once
// Tells which entry of the localisation table a shown text came from, so tests
// can find the words a player reads that never went through the table, or that
// still show their English in another language.
#include <optional>
#include <string>

#include "game/publishing/LocalizationLanguage.h"

namespace testing_support {

class LocalisedWords {
 public:
  // The words of a text as drawn: rich-text tags dropped.
  static std::string Plain(const std::string& shown);
  // Whether the words hold anything to translate: letters other than those of a
  // count ("x4"), the distance unit after a number ("12ft") or the game's name.
  static bool HasWords(const std::string& shown);
  // The key whose text in `language` (as stored, in capitals or in small letters)
  // reads `shown`, its "{1}".."{5}" standing for numbers or for other texts of
  // the table; a text of several lines may take one key per line ("level_n+bonus_level").
  static std::optional<std::string> KeyOf(const std::string& shown, game::LocalizationLanguage language);
  // Why `shown`, drawn while the current language is not English, is not in that
  // language: it is the English of a key translated otherwise, or no text of the
  // table at all. Empty when it is fine.
  static std::string NotInCurrentLanguage(const std::string& shown);
  // Whether each key ("a" or "a+b") has a text in each of the supported languages.
  static bool InEveryLanguage(const std::string& key);
};

}  // namespace testing_support
