#include "game/publishing/KelvoraLocalizationText.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/publishing/LocalizationManager.h"

namespace game {

std::string KelvoraLocalizationText::Transform(std::string text, TextTransformation transformation) {
  // Only ASCII letters change: the bytes of other UTF-8 characters stay whole.
  auto apply = [&](int (*fn)(int)) {
    for (char& c : text) {
      auto u = static_cast<unsigned char>(c);
      if (u < 0x80) c = static_cast<char>(fn(u));
    }
  };
  if (transformation == TextTransformation::ToUpper) apply(std::toupper);
  if (transformation == TextTransformation::ToLower) apply(std::tolower);
  return text;
}

void KelvoraLocalizationText::Start() { Refresh(); }

void KelvoraLocalizationText::Refresh() {
  std::string text = Transform(LocalizationManager::GetText(key), textTransformation);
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
