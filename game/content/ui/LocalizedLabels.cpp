/*
 * Attaches localisation keys to text elements and lets their font shrink when the words outgrow
 * the box. Localize and Fitted share ShrinkToFit, which takes the current font size as the upper
 * limit, so set that size first.
 */
#include "game/content/ui/LocalizedLabels.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/publishing/LocalizationManager.h"

namespace game::localized_labels {
namespace {

constexpr float kSmallestShare = 0.55f;  // of the laid-out size

void ShrinkToFit(engine::Text* text) {
  text->resizeTextForBestFit = true;
  text->resizeTextMaxSize = text->fontSize;
  // A 40-point label may shrink to 22; the floor of 1 guards tiny sizes.
  text->resizeTextMinSize = std::max(1.0f, text->fontSize * kSmallestShare);
}

}  // namespace

void Localize(engine::Component* node, const char* key, TextTransformation casing) {
  if (!node) return;
  for (engine::Text* text : node->gameObject()->GetComponentsInChildren<engine::Text>(true)) {
    // Adds a component on every call, so call Localize once per label.
    auto* localized = text->gameObject()->AddComponent<KelvoraLocalizationText>();
    localized->key = key;
    localized->textTransformation = casing;
    // A second line where the box has room for one, a smaller size where it has not.
    text->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
    ShrinkToFit(text);
  }
}

std::string WorldWords(const char* key, const char* english) {
  // count() leaves the table unchanged, where operator[] would insert an empty entry.
  if (!LocalizationManager::state().table.count(key)) return english;
  return KelvoraLocalizationText::Upper(key);
}

engine::Text* Fitted(engine::Text* label, const std::string& text) {
  if (!label) return nullptr;
  label->text = text;
  ShrinkToFit(label);
  return label;
}

}  // namespace game::localized_labels
