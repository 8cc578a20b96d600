#include "game/publishing/KelvoraLocalizationText.h"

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

void KelvoraLocalizationText::Start() { Refresh(); }

void KelvoraLocalizationText::Refresh() {
  std::string text = Transform(LocalizationManager::GetText(key), textTransformation, LocalizationManager::currentLanguage());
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
