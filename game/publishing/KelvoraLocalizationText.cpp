/*
 * Fetches texts from LocalizationManager, cases them by the current language's rules and gives
 * them to a Text element or back to the caller. Refresh and Cased both go through Transform, but
 * only Cased fills parameters. NameText derives a table key with NameKey and uses Cased when the
 * table has that key.
 */
#include "game/publishing/KelvoraLocalizationText.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TextCase.h"
#include "engine/ui/Text.h"
#include "game/publishing/LocalizationManager.h"

namespace game {

std::string KelvoraLocalizationText::Transform(std::string text, TextTransformation transformation,
                                              LocalizationLanguage language) {
  if (transformation == TextTransformation::ToUpper) return engine::TextCase::ToUpper(text, LanguageCode(language));
  if (transformation == TextTransformation::ToLower) return engine::TextCase::ToLower(text, LanguageCode(language));
  return text;
}

std::string KelvoraLocalizationText::Cased(const std::string& key, TextTransformation transformation,
                                           const std::optional<std::string>& p1, const std::optional<std::string>& p2) {
  std::string text =
      Transform(LocalizationManager::GetText(key), transformation, LocalizationManager::currentLanguage());
  const std::optional<std::string>* params[] = {&p1, &p2};
  for (int i = 0; i < 2; ++i) {
    // An absent parameter leaves its mark standing in the text, while a present but empty one
    // removes the mark.
    if (!*params[i]) continue;
    const std::string mark = std::string("{").append(std::to_string(i + 1)).append("}");
    LocalizationManager::ReplaceAll(text, mark, **params[i]);
  }
  return text;
}

std::string KelvoraLocalizationText::NameKey(const std::string& prefix, const std::string& name) {
  std::string key = prefix + "_";
  bool gap = false;
  for (unsigned char c : name) {
    if (std::isalnum(c)) {
      // The separator waits for the next kept character and never follows another "_", so runs at
      // either end add nothing: "upgrade" with " Air--Drag!" gives "upgrade_air_drag".
      if (gap && key.back() != '_') key += '_';
      key += static_cast<char>(std::tolower(c));
      gap = false;
    } else {
      gap = true;
    }
  }
  return key;
}

std::string KelvoraLocalizationText::NameText(const std::string& prefix, const std::string& name,
                                              TextTransformation transformation) {
  const std::string key = NameKey(prefix, name);
  // The fallback is the name exactly as passed in, without the transformation.
  if (!LocalizationManager::state().table.count(key)) return name;
  return Cased(key, transformation);
}

void KelvoraLocalizationText::Start() { Refresh(); }

void KelvoraLocalizationText::Refresh() {
  std::string text = Transform(LocalizationManager::GetText(key), textTransformation, LocalizationManager::currentLanguage());
  // The lookup happens once even when it finds nothing, so a Text added after the first Refresh is
  // not picked up.
  if (!looked_) {
    text_ = gameObject()->GetComponent<engine::Text>();
    looked_ = true;
  }
  if (engine::Text* element = text_.get()) {
    element->text = text;
  } else {
    engine::Log::Error("No Text component attached!!");
  }
}

}  // namespace game
